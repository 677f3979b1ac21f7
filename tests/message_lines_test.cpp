// Lines of the message window and the store: 14 (or 11) characters, Japanese breaking rules, and
// nothing the game says is lost between them.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/line_breaking.h"
#include "battle/story_files.h"
#include "maps/map_file.h"
#include "services/textw.h"
#include "support/test_game.h"

namespace {

using base::Text;
using Lines = std::vector<Text>;

// Text is cut into lines here in three ways: by breakLines on hand-made samples, by messageLines
// on two phrases, and by messageLines on the texts gathered from the game's own data. The samples
// fix how marks at a line's edge move. The last test then checks the general rules on every
// gathered text and uses joined to prove that the pieces add up to the whole.
Text joined(const Lines& lines) {
  Text out;
  for (const auto& l : lines) out += l;
  return out;
}

TEST(LineBreakingTest, LinesKeepTheirMeasureButNeverBeginWithAClosingMarkOrSmallKana) {
  const Text thirteen = U"あいうえおかきくけこさしす";
  struct Case {
    const char* why;
    Text text;
    Lines lines;
  } cases[] = {
      {"fourteen is one line", thirteen + U"せ", {thirteen + U"せ"}},
      {"the fifteenth starts a line", thirteen + U"せそ", {thirteen + U"せ", U"そ"}},
      {"a full stop hangs on the line before",
       thirteen + U"せ。たち",
       {thirteen + U"せ。", U"たち"}},
      {"a comma at the very end hangs too", thirteen + U"せ、", {thirteen + U"せ、"}},
      {"a small kana hangs", thirteen + U"しゃしん", {thirteen + U"しゃ", U"しん"}},
      {"the long vowel mark hangs", thirteen + U"カード", {thirteen + U"カー", U"ド"}},
      {"two closers take the character before along",
       thirteen + U"せ」。た",
       {thirteen, U"せ」。た"}},
      {"a small tsu then a stop is carried back with its kana",
       thirteen + U"あっ！た",
       {thirteen, U"あっ！た"}},
      {"an opening bracket moves to the next line",
       thirteen + U"「はい」",
       {thirteen, U"「はい」"}},
      {"a line of closers alone is cut at the measure",
       Text(16, U'！'),
       {Text(14, U'！'), Text(2, U'！')}},
      {"an empty text is one empty line", U"", {U""}},
      {"a file name goes whole to the next line",
       U"冒険の書をしまうフォルダー mirukadora/SAVE1.DAT",
       {U"冒険の書をしまうフォルダー ", U"mirukadora/", U"SAVE1.DAT"}},
      {"a path longer than a line is cut after its slashes",
       U"記録は /home/hanako/.local/share/mirukadora/ に",
       {U"記録は /home/", U"hanako/.local/", U"share/", U"mirukadora/ に"}},
      {"a name longer than a line is cut at the measure",
       U"ab/" + Text(20, U'c') + U".DAT",
       {U"ab/", Text(14, U'c'), Text(6, U'c') + U".DAT"}},
      {"a blank hangs on the line before", thirteen + U"せ たち", {thirteen + U"せ ", U"たち"}},
      {"figures of a line are cut as other characters",
       thirteen + U"300Gです",
       {thirteen + U"3", U"00Gです"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::breakLines(c.text, 14), c.lines) << c.why;
  }
}

TEST(LineBreakingTest, TheMessageWindowFollowsEachPieceWithAnEmptyLine) {
  // The text has 30 characters, so it is cut into 14, 14 and 2, and each piece brings its empty
  // line.
  EXPECT_EQ(services::messageLines(U"ありがとうございます。失礼ですが、料金先払いでお願いします。"),
            (Lines{U"ありがとうございます。失礼で", U"", U"すが、料金先払いでお願いしま", U"",
                   U"す。", U""}));
  // A fifteenth character that is a full stop stays with its sentence.
  EXPECT_EQ(services::messageLines(U"おはようございます勇者さま方。またね"),
            (Lines{U"おはようございます勇者さま方。", U"", U"またね", U""}));
}

// Every text a person or a story file of the shipped game says, with the longest hero name, as
// the message window cuts it.
std::vector<Text> textsOfTheGame(world::Game& game) {
  // Eight wide characters, put in for the star so that the cuts fall where a long name pushes
  // them.
  const Text longestName = U"ＭＷＭＷＭＷＭＷ";
  auto withName = [&](Text text) {
    // Replaces the first star; a text without one is returned as it came.
    if (auto star = text.find(U'*'); star != Text::npos) text.replace(star, 1, longestName);
    return text;
  };
  std::vector<Text> texts;
  // Strips the control characters from a stored text and adds its pages one by one. A leading
  // question mark is dropped, then a condition, and the rest is split at each plus sign.
  auto addPages = [&](const Text& text) {
    Text rest = withName(text);
    if (!rest.empty() && rest[0] == U'?') rest.erase(0, 1);
    // A condition's two numbers come before its pages.
    if (!rest.empty() && rest[0] == U'/') {
      // Looks for the third slash. In /3/5/abc the slashes stand at 0, 2 and 4, so five characters
      // are erased and abc is left.
      std::size_t cut = rest.find(U'/', rest.find(U'/', 1) + 1);
      if (cut != Text::npos) rest.erase(0, cut + 1);
    }
    // For a+b+c the loop adds a and b, and the line after it adds c, which has no plus sign behind
    // it.
    for (std::size_t plus; (plus = rest.find(U'+')) != Text::npos; rest.erase(0, plus + 1))
      texts.push_back(rest.substr(0, plus));
    texts.push_back(rest);
  };
  for (const auto& entry : std::filesystem::directory_iterator(game.appDir + "MAP1")) {
    std::string name = entry.path().filename().string();
    // Takes the digits between a three-letter prefix and a four-character ending: for MAP12.DAT
    // that is two characters from position 3, giving 12.
    const auto number = static_cast<world::I2>(std::stoi(name.substr(3, name.size() - 7)));
    world::GameState s;
    s.map = maps::loadMap(game.appDir + "MAP1/", number);
    for (int n = 1; n <= 4; ++n) {
      addPages(s.map.personText[1][n]);
      addPages(s.map.personText[2][n]);
    }
  }
  for (const auto& line : battle::readLastMessages(game)) addPages(line);
  // This call fills game.endingLines, so it has to come before the loop that reads them.
  battle::readEndingLines(game);
  for (int r = 1; r <= 4; ++r) {
    addPages(game.endingLines[1][r]);
    addPages(game.endingLines[2][r]);
  }
  return texts;
}

TEST(LineBreakingTest, EveryTextOfTheGameIsCutWholeAndByTheRules) {
  testing_support::TestGame t;
  t.startUp();
  auto texts = textsOfTheGame(t.game);
  // Without enough texts the loop below would pass while checking little or nothing.
  ASSERT_GT(texts.size(), 50u);
  std::size_t longest = 0;
  for (const auto& text : texts) {
    Lines lines;
    // The empty line that follows each piece is not part of the text and would spoil the
    // comparison, so it is left out.
    for (const auto& line : services::messageLines(text))
      if (!line.empty()) lines.push_back(line);
    EXPECT_EQ(joined(lines), text) << base::toUtf8(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string where = base::toUtf8(text) + " line " + std::to_string(i + 1);
      // Fourteen characters and one hanging mark.
      EXPECT_LE(lines[i].size(), 15u) << where;
      if (i > 0) {
        EXPECT_FALSE(base::opensNoLine(lines[i][0])) << where;
      }
      if (i + 1 < lines.size()) {
        // A line can be one short when its last character moves down with the marks after it. The
        // final line is exempt, as it takes what is left.
        EXPECT_GE(lines[i].size(), 13u) << where;
        EXPECT_FALSE(base::closesNoLine(lines[i].back())) << where;
      }
    }
    longest = std::max(longest, text.size());
  }
  EXPECT_GT(longest, 28u);  // the test sees texts of three pieces and more
}

}  // namespace
