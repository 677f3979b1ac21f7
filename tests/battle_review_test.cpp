// The review of missed problems through the real battle: which problem a monster poses at each
// meeting, with review and without, and what the boxes keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "field_fixture.h"

namespace {

using base::Form;

// Problem k of the fixture monster says its number; x=3 is right, x=12 a known mistake.
std::string problemRecord(int k) {
  return "# problem " + std::to_string(k) + "\nm\ntproblem " + std::to_string(k) +
         "\np\ng2x=6\na\n60,1,5,12\nx=3,-1,right\nx=12,4,don't multiply\nend\n";
}

class ReviewBattleTest : public ::testing::Test {
 protected:
  ReviewBattleTest() {
    std::string file = "# monster 1: 一次方程式\n";
    for (int k = 1; k <= 10; ++k) file += problemRecord(k);
    f.t.install.writeData("MON12/MON1.DAT", file);
    field_fixture::Map map;
    f.enter(map, 5, 10, 6);
    game().heroHp = 200;
    game().map.mapMonsters[1] = 1;
  }

  world::Game& game() { return f.game(); }

  // One meeting of monster 1: its problem answered wrong first when told, then right. Answers the
  // problem posed, as the battle window showed it.
  int meet(bool wrongFirst) {
    int posed = 0;
    auto& windows = f.t.windows;
    const std::vector<base::Text> answers =
        wrongFirst ? std::vector<base::Text>{U"x=12", U"x=3"} : std::vector<base::Text>{U"x=3"};
    for (const auto& a : answers) {
      windows.then("pracw", [this, a, &posed](Form& w) {
        const base::Text shown = w["pract1"].caption;
        posed = std::stoi(base::toUtf8(shown.substr(shown.find(U' ') + 1)));
        EXPECT_EQ(posed, game().problemSet);
        w.userClick("Command1");
        w.userType("enter", a);
        w.userClick("enter");
      });
      windows.thenClick("clickw", "Command1");
    }
    // Slot 1 on calm ground: s = 1, and b = 5 brings the monster.
    f.t.random.values = {0.0, 0.8};
    battle::startBattle(game());
    EXPECT_TRUE(windows.modalStack.empty());
    return posed;
  }

  field_fixture::FieldGame f;
};

// Each meeting: whether the first answer is wrong, and the problem posed with and without review.
struct Meeting {
  bool wrongFirst;
  int withReview;
  int withoutReview;
};
const Meeting meetings[] = {
    {true, 1, 1},    // wrong: box 1, due at the next meeting
    {false, 1, 2},   // back at once; right: box 2, due after two meetings
    {false, 2, 3},   // the rotation goes on where it stood
    {true, 1, 4},    // box 2 is due; wrong again: box 1
    {false, 1, 5},   // back at once; right: box 2
    {true, 3, 6},    // the rotation; wrong: problem 3 in box 1
    {false, 3, 7},   // both due: the lower box first; problem 3 to box 2
    {false, 1, 8},   // problem 1 to box 3, due after four meetings
    {false, 3, 9},   // problem 3 to box 3
    {false, 4, 10},  // nothing due: the rotation
};

TEST_F(ReviewBattleTest, AProblemAnsweredWrongComesBackAtTheNextMeetingOfItsFile) {
  game().review.on = true;
  game().monsterProblemSet[1] = 0;
  for (std::size_t i = 0; i < std::size(meetings); ++i) {
    SCOPED_TRACE("meeting " + std::to_string(i + 1));
    EXPECT_EQ(meet(meetings[i].wrongFirst), meetings[i].withReview);
  }
  const std::string file = "MON12/MON1.DAT";
  EXPECT_EQ(game().review.meetings.at(file), 10);
  ASSERT_EQ(game().review.boxes.size(), 2u);
  EXPECT_EQ(game().review.boxes.at({file, 1}).box, 3);
  EXPECT_EQ(game().review.boxes.at({file, 1}).askedAtMeeting, 8);
  EXPECT_EQ(game().review.boxes.at({file, 3}).box, 3);
  EXPECT_EQ(game().monsterProblemSet[1], 4);
}

// Without review the rotation draws alone, as it always has: the same problems for the same
// dice, whatever was answered, and nothing is kept.
TEST_F(ReviewBattleTest, WithoutReviewTheRotationDrawsAsBefore) {
  game().monsterProblemSet[1] = 7;
  std::vector<int> posed, rotation;
  for (const Meeting& m : meetings) {
    posed.push_back(meet(m.wrongFirst));
    rotation.push_back((m.withoutReview + 6) % 10 + 1);
  }
  EXPECT_EQ(posed, rotation);
  EXPECT_EQ(posed.front(), 8);
  EXPECT_TRUE(game().review.meetings.empty());
  EXPECT_TRUE(game().review.boxes.empty());
}

// A right answer in the last box lets the problem go: the rotation alone brings it back.
TEST_F(ReviewBattleTest, ARightAnswerInTheLastBoxLetsTheProblemGo) {
  game().review.on = true;
  game().monsterProblemSet[1] = 5;
  const std::string file = "MON12/MON1.DAT";
  game().review.meetings[file] = 20;
  game().review.boxes[{file, 2}] = {world::lastReviewBox, 12};
  EXPECT_EQ(meet(false), 2);
  EXPECT_TRUE(game().review.boxes.empty());
  EXPECT_EQ(meet(false), 6);
}

}  // namespace
