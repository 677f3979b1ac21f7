// The editor writes back what the game's reader reads, and reads only what the game reads.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/files.h"
#include "checker/file_check.h"
#include "editor/monster_document.h"

namespace fs = std::filesystem;

namespace {

fs::path dataFolder(const std::string& level) {
  return fs::path(MIRUKADORA_SOURCE_DIR) / "data" / level;
}

// Each problem as the checker's reader gives it, without the lines it stood on.
std::vector<std::string> readBack(const fs::path& file) {
  std::vector<std::string> out;
  for (const auto& p : checker::readProblems(file)) {
    std::string line;
    for (int i = 1; i <= 2; ++i)
      line += base::toUtf8(p.head[i]) + "|" + base::toUtf8(p.body[i]) + "|";
    line += std::to_string(p.timeLimit) + "," + std::to_string(p.wrongDamage) + "," +
            std::to_string(p.expReward) + "," + std::to_string(p.goldReward) + "|" +
            base::toUtf8(p.modelText);
    for (const auto& a : p.answers)
      line += "|" + base::toUtf8(a.code) + "," + std::to_string(a.damage) + "," +
              base::toUtf8(a.remark);
    out.push_back(line);
  }
  return out;
}

}  // namespace

// Every shipped monster file, read and saved by the editor, reads back the same, as CP932 with
// CR LF line ends.
TEST(MonsterDocument, EveryShippedFileSavesBackAsTheGameReadsIt) {
  QTemporaryDir folder;
  int files = 0;
  for (const std::string level : {"MON11", "MON12", "MON13"}) {
    for (const auto& file : checker::monsterFiles(dataFolder(level))) {
      const fs::path copy = fs::path(folder.path().toStdString()) / file.filename();
      ASSERT_EQ(editor::saveDocument(editor::readDocument(file), copy), "") << file;
      EXPECT_EQ(readBack(copy), readBack(file)) << file;
      const std::string bytes = *base::readWholeFile(copy);
      EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1) << file;
      EXPECT_EQ(editor::readDocument(copy), editor::readDocument(file)) << file;
      ++files;
    }
  }
  EXPECT_GT(files, 30);
}

// A comma in a code is written q, a blank remark keeps a short answer line an answer, and a
// remark cannot break its line.
TEST(MonsterDocument, FieldsThatTheFormatCannotHoldAsTypedAreWrittenSoTheyReadBack) {
  editor::MonsterDocument document = editor::templateDocument();
  document.heading = U"# monster 40: 二次方程式";
  for (auto& problem : document.problems) {
    problem.head.text = U"次の方程式を解きなさい。";
    problem.answers = {{U"x=1,x=2", -1, U""}, {U"5", 3, U""}, {U"6", 4, U"二行の\nコメント"}};
  }
  document.problems[0].body.formula = U"x2j-3x+2=0";
  document.problems[0].model = U"value x=1,x=2";
  QTemporaryDir folder;
  const fs::path file = fs::path(folder.path().toStdString()) / "MON40.DAT";
  ASSERT_EQ(editor::saveDocument(document, file), "");
  const auto read = editor::readDocument(file);
  EXPECT_EQ(read.heading, document.heading);
  EXPECT_EQ(read.problems[0].answers[0].code, U"x=1,x=2");
  EXPECT_EQ(read.problems[0].model, U"value x=1,x=2");
  EXPECT_EQ(read.problems[0].body.formula, U"x2j-3x+2=0");
  ASSERT_EQ(read.problems[3].answers.size(), 3u);
  EXPECT_EQ(read.problems[3].answers[1].damage, 3);
  EXPECT_EQ(read.problems[3].answers[2].remark, U"二行の コメント");
}

// A file the game cannot read raises its error, naming the line; a failed save leaves the old
// file whole.
TEST(MonsterDocument, AnUnreadableFileIsRefusedAndAFailedSaveKeepsTheOldFile) {
  QTemporaryDir folder;
  const fs::path file = fs::path(folder.path().toStdString()) / "MON2.DAT";
  {
    base::StagedFile staged(
        file,
        base::encodeCp932(U"# monster 2\r\nm\r\np\r\na\r\n60,3,3,5\r\n5,y=4,ok\r\nend\r\n", "x"));
    ASSERT_TRUE(staged.commit());
  }
  try {
    editor::readDocument(file);
    FAIL() << "read a broken file";
  } catch (const base::DataError& e) {
    EXPECT_EQ(e.line(), 6);
  }
  editor::MonsterDocument document = editor::templateDocument();
  document.problems[0].head.text = U"\U0001F600";  // no CP932 for it
  EXPECT_NE(editor::saveDocument(document, file), "");
  EXPECT_NE(base::readWholeFile(file)->find("y=4"), std::string::npos);
}
