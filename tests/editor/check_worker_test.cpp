// The text being edited is checked with the other monster files of its folder, on a copy, so
// that a problem another file of the folder asks already is found before the file is saved.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "editor/check_worker.h"
#include "editor/monster_document.h"

namespace fs = std::filesystem;

TEST(CheckText, AProblemAnotherFileOfTheFolderAsksIsFoundOnTheCopyAndTheFolderIsLeftAlone) {
  QTemporaryDir teacher, copies;
  const fs::path folder = teacher.path().toStdString();
  const fs::path shipped = fs::path(MIRUKADORA_SOURCE_DIR) / "data/MON11/MON1.DAT";
  fs::copy_file(shipped, folder / "MON1.DAT");
  editor::MonsterDocument document = editor::readDocument(shipped);
  document.heading = U"# monster 2: 正負の数";

  const editor::CheckRequest request{1, editor::documentText(document), folder / "MON2.DAT"};
  const auto report = editor::checkText(request, copies.path().toStdString());
  int repeats = 0;
  for (const auto& f : report.all()) repeats += f.en.find("repeats problem") != std::string::npos;
  EXPECT_EQ(repeats, 10);
  EXPECT_FALSE(fs::exists(folder / "MON2.DAT")) << "the check wrote into the teacher's folder";

  // The same text alone in a folder repeats nothing.
  const editor::CheckRequest alone{2, editor::documentText(document), fs::path()};
  for (const auto& f : editor::checkText(alone, copies.path().toStdString()).all())
    EXPECT_EQ(f.en.find("repeats problem"), std::string::npos) << f.en;
}
