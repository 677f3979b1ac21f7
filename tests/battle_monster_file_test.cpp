// Monster files: the records, the letters that mark each line, the answer list and its end, the
// cache that reads a slot's file once, and the rotation of a monster's problems.
#include <gtest/gtest.h>

#include "base/data_error.h"
#include "battle/battle.h"
#include "battle/monster_file.h"
#include "support/test_game.h"

namespace {

using base::Text;

world::ProblemTables readText(const std::string& utf8Lines, int slot = 2) {
  Text content;
  for (char32_t c : base::fromUtf8(utf8Lines)) {
    if (c == U'\n') content += U'\r';
    content += c;
  }
  world::ProblemTables t;
  base::RecordReader in(content, "MON7.DAT");
  battle::readMonsterRecords(t, slot, in);
  return t;
}

std::string tenTimes(const std::string& record) {
  std::string file;
  for (int k = 0; k < 10; ++k) file += record;
  return file;
}

TEST(MonsterFile, RecordsPartsAndAnswers) {
  const auto t = readText(
      "notes before the first record\n"
      "M first\n"
      "skipped line\n"
      "Tsolve\n"
      "gxq1q\n"
      "P\n"
      "g\n"
      "tfallback\n"
      "ttext replaced\n"
      "A\n"
      "60,7,5,12\n"
      "5q3,-1,good, really, good\n"
      "5q3,12,never reached\n"
      "x=1,4,close\n"
      "end\n"
      "m\n"
      "tonly text\n"
      "p\n"
      "tsecond\n"
      "a\n"
      "30,1,2,3\n"
      "1,-1,\n"
      "2,3,x\n"
      "3,3,x\n"
      "4,3,x\n"
      "5,3,x\n"
      "6,3,x\n"
      "7,3,x\n"
      "8,3,x\n"
      "9,3,x\n"
      "10,3,\n"
      "m after ten answers the next line is searched for a start\n"
      "tthird\n"
      "p\n"
      "t\n"
      "a\n"
      "5,0,0,0\n"
      "x,-1,\n"
      "x\n");
  // Both forms of a part are kept; q stands for the first comma only.
  EXPECT_EQ(t.problemHead[2][1][1], U"x,1q\r");
  EXPECT_EQ(t.problemHead[2][1][2], U"solve");
  // A g line of its letter alone is an empty formula, not no formula.
  EXPECT_EQ(t.problemBody[2][1][1], U"\r");
  EXPECT_EQ(t.problemBody[2][1][2], U"text replaced");
  EXPECT_EQ(t.timeLimit[2][1], 60);
  EXPECT_EQ(t.wrongDamage[2][1], 7);
  EXPECT_EQ(t.expReward[2][1], 5);
  EXPECT_EQ(t.goldReward[2][1], 12);
  EXPECT_EQ(t.answerCode[2][1][1], U"5,3");
  EXPECT_EQ(t.answerDamage[2][1][1], -1);
  EXPECT_EQ(t.answerRemark[2][1][1], U"good, really, good");
  EXPECT_EQ(t.answerDamage[2][1][2], 12);
  EXPECT_EQ(t.answerCode[2][1][3], U"x=1");
  EXPECT_EQ(t.answerCount[2][1], 4);  // three answers and the end line

  EXPECT_EQ(t.problemHead[2][2][1], U"");
  EXPECT_EQ(t.problemHead[2][2][2], U"only text");
  EXPECT_EQ(t.answerRemark[2][2][1], U"");
  EXPECT_EQ(t.answerCode[2][2][10], U"10");
  EXPECT_EQ(t.answerCount[2][2], 10);  // no end line after the tenth answer

  EXPECT_EQ(t.problemHead[2][3][2], U"third");
  EXPECT_EQ(t.answerCount[2][3], 2);
  EXPECT_EQ(t.timeLimit[2][4], 0);
  EXPECT_EQ(t.answerCount[1][1], 0);  // other slots untouched
}

TEST(MonsterFile, BrokenFilesNameTheirLine) {
  const std::string head = "m\ntx\np\ntx\na\n";  // lines 1 to 5
  struct Case {
    std::string text;
    int line;
    std::string message;  // the whole message, where it matters
  };
  const Case cases[] = {
      // A line that ends early says so, not that the file ended.
      {head + "60,7\n", 6,
       "MON7.DAT line 6: expected the time limit, the damage, the experience and the gold: "
       "expected another field, found the end of the line"},
      {head + "60,7,5,12\nx=1 no commas\n", 7,
       "MON7.DAT line 7: expected an answer, a comma, the damage, a comma and the remark, found "
       "the end of the line after the answer"},
      {head + "60,7,5,12\nx=1,-1\n", 7,
       "MON7.DAT line 7: expected an answer, a comma, the damage, a comma and the remark, found "
       "the end of the line after the damage"},
      // A comma of the answer not written q leaves a damage that is no number: never damage 0.
      {head + "60,7,5,12\nx=6,y=4,-1,right\nend\n", 7,
       "MON7.DAT line 7: expected -1 for the right answer or a damage from 0 to 32767, found "
       "\"y=4\" after the answer \"x=6\" (a comma inside an answer is written q: \"x=6qy=4\")"},
      {head + "60,7,5,12\nx=6,-1,right\nx=6,y=4,8,close\nend\n", 8, ""},
      {head + "60,7,5,12\nx=1,-1,\nx=2,,empty damage\nend\n", 8, ""},
      {head + "60,7,5,12\nx=1,-1,\nx=2,2.5,half\nend\n", 8,
       "MON7.DAT line 8: expected -1 for the right answer or a damage from 0 to 32767, found "
       "\"2.5\""},
      {"m\ntx\np\ntx\n", 5, ""},  // cut off by the end of the file
      {head + "-5,7,5,12\nx=1,-1,\nend\n", 6,
       "MON7.DAT line 6: expected the time limit, the damage, the experience and the gold: "
       "expected a time limit from 0 to 32767, found -5"},
      {head + "60,-7,5,12\nx=1,-1,\nend\n", 6,
       "MON7.DAT line 6: expected the time limit, the damage, the experience and the gold: "
       "expected a damage from 0 to 32767, found -7"},
      {head + "60,7,-32768,12\nx=1,-1,\nend\n", 6,
       "MON7.DAT line 6: expected the time limit, the damage, the experience and the gold: "
       "expected an experience from 0 to 32767, found -32768"},
      {head + "60,7,5,-1\nx=1,-1,\nend\n", 6,
       "MON7.DAT line 6: expected the time limit, the damage, the experience and the gold: "
       "expected a gold reward from 0 to 32767, found -1"},
      {head + "60,7,5,12\nend\n", 7,
       "MON7.DAT line 7: expected an answer line of problem 1 (an answer, a comma, the damage, a "
       "comma and the remark), found the end of its answers"},
      {head + "60,7,5,12\n,-1,right but empty\nend\n", 7,
       "MON7.DAT line 7: expected an answer code before the first comma, found none"},
      {head + "60,7,5,12\nx=1,4,close\nx=2,4,no\nend\n", 7,
       "MON7.DAT line 7: expected a right answer (damage -1) among the answers of problem 1"},
      {head + "60,7,5,12\nx=1,-1,\nx=2,40000,no\nend\n", 8,
       "MON7.DAT line 8: expected -1 for the right answer or a damage from 0 to 32767, found "
       "\"40000\""},
      {head + "60,7,5,12\nx=1,-1,\nx=2,-2,heals\nend\n", 8,
       "MON7.DAT line 8: expected -1 for the right answer or a damage from 0 to 32767, found "
       "\"-2\""},
  };
  for (const auto& c : cases) {
    try {
      readText(c.text);
      ADD_FAILURE() << c.text;
    } catch (const base::DataError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text << e.what();
      if (!c.message.empty()) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
  }
}

TEST(MonsterFile, TheCacheReadsASlotsFileOnceAndTheRotationWraps) {
  testing_support::TestGame test;
  test.game.monDir = test.install.appDir() + "MON11/";
  test.install.writeData("MON11/MON9.DAT",
                         tenTimes("m\ntfirst\np\ntx\na\n60,7,5,12\n1,-1,ok\nend\n"));
  test.game.map.mapMonsters[3] = 9;
  battle::loadMonsterFile(test.game, 3);
  EXPECT_EQ(test.game.loadedMonsters[3], 9);
  EXPECT_EQ(test.game.problems.problemHead[3][1][2], U"first");

  // The same number again: the slot keeps what it read, even when the file has changed.
  test.install.writeData("MON11/mon9.dat",
                         tenTimes("m\ntchanged\np\ntx\na\n60,7,5,12\n1,-1,ok\nend\n"));
  test.install.remove("MON11/MON9.DAT");
  battle::loadMonsterFile(test.game, 3);
  EXPECT_EQ(test.game.problems.problemHead[3][1][2], U"first");

  // Another monster in the slot replaces everything of the old file.
  test.install.writeData("MON11/MON10.DAT",
                         tenTimes("m\ntother\np\ntx\na\n60,7,5,12\n1,-1,ok\nend\n"));
  test.game.problems.answerCode[3][5][2] = U"old";
  test.game.map.mapMonsters[3] = 10;
  battle::loadMonsterFile(test.game, 3);
  EXPECT_EQ(test.game.problems.problemHead[3][1][2], U"other");
  EXPECT_EQ(test.game.problems.answerCode[3][5][2], U"");

  // A missing file is named with the map and the line that named its monster.
  test.install.remove("MON11/MON11.DAT");
  test.game.mapNo = 7;
  test.game.map.mapMonsters[3] = 11;
  try {
    battle::loadMonsterFile(test.game, 3);
    ADD_FAILURE() << "read a missing file";
  } catch (const base::DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              "MAP1/MAP7.DAT line 4: monster slot 3 names monster \"11\", but MON11/MON11.DAT is "
              "missing");
  }

  // Every problem of the ten is posed in turn: a file of fewer leaves the rotation empty ones.
  test.install.writeData("MON11/MON12.DAT",
                         "# one problem\nm\ntonly\np\ntx\na\n60,7,5,12\n1,-1,ok\nend\n# the end\n");
  test.game.map.mapMonsters[3] = 12;
  try {
    battle::loadMonsterFile(test.game, 3);
    ADD_FAILURE() << "read one problem";
  } catch (const base::DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              "MON11/MON12.DAT line 10: expected ten problems, found 1 before the end of the file");
  }

  test.game.monsterProblemSet[5] = 9;
  EXPECT_EQ(battle::nextProblemSet(test.game, 5), 10);
  EXPECT_EQ(battle::nextProblemSet(test.game, 5), 1);
  test.game.monsterProblemSet[6] = 0;  // seeded 0..9 at start-up
  EXPECT_EQ(battle::nextProblemSet(test.game, 6), 1);
}

}  // namespace
