// The learning log and the report's CSV tables as a spreadsheet reads them: LibreOffice converts
// them headless (Debian: libreoffice-calc-nogui), and every cell a pupil or a monster wrote is
// text, never a formula, while the report's counts and rates are numbers and its days are dates.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "report/report.h"
#include "services/learning_log.h"

namespace {

namespace fs = std::filesystem;
using services::LogRow;
using services::LogVerdict;

struct Cell {
  std::string type;  // office:value-type: string, float, percentage, date, ...
  bool formula = false;
  std::string text;  // what the cell shows
};
using Sheet = std::vector<std::vector<Cell>>;

std::string unescaped(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, c] : entities)
    for (std::size_t at; (at = s.find(entity)) != std::string::npos;)
      s.replace(at, std::string(entity).size(), c);
  return s;
}

// The first table of a flat OpenDocument spreadsheet, row by row.
Sheet readFlatSheet(const std::string& xml) {
  Sheet sheet;
  static const std::regex row(R"re(<table:table-row[^>]*>([\s\S]*?)</table:table-row>)re");
  static const std::regex cell(
      R"re(<table:table-cell([^>]*?)(?:/>|>([\s\S]*?)</table:table-cell>))re");
  static const std::regex paragraph(R"re(<text:p>([\s\S]*?)</text:p>)re");
  static const std::regex type(R"re(office:value-type="([a-z]+)")re");
  static const std::regex repeated(R"re(table:number-columns-repeated="([0-9]+)")re");
  const std::string body = xml.substr(0, xml.find("</table:table>"));
  for (std::sregex_iterator r(body.begin(), body.end(), row), end; r != end; ++r) {
    std::vector<Cell> cells;
    const std::string inside = (*r)[1];
    for (std::sregex_iterator c(inside.begin(), inside.end(), cell); c != end; ++c) {
      const std::string attributes = (*c)[1], content = (*c)[2];
      Cell one;
      std::smatch m;
      if (std::regex_search(attributes, m, type)) one.type = m[1];
      one.formula = attributes.find("table:formula=") != std::string::npos;
      if (std::regex_search(content, m, paragraph))
        one.text = unescaped(std::regex_replace(std::string(m[1]), std::regex("<[^>]+>"), ""));
      int times = 1;
      if (std::regex_search(attributes, m, repeated)) times = std::min(std::stoi(m[1]), 64);
      for (int k = 0; k < times; ++k) cells.push_back(one);
    }
    sheet.push_back(cells);
  }
  return sheet;
}

class SpreadsheetCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "soffice is missing (Debian: libreoffice-calc-nogui)";
    dir = fs::temp_directory_path() /
          ("mirukadora-cells-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "in");
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "in" / name, std::ios::binary) << text;
  }

  // Every CSV file of in/ as LibreOffice opens it: UTF-8, Japanese, numbers and dates detected and
  // formulas run, as a spreadsheet does with a file it is given.
  std::map<std::string, Sheet> openAll() {
    const std::string command =
        "cd '" + (dir / "in").string() +
        "' && soffice --headless --norestore -env:UserInstallation=file://" +
        (dir / "profile").string() +
        " --infilter=CSV:44,34,76,1,,1041,false,true --convert-to fods --outdir '" +
        (dir / "out").string() + "' *.csv >'" + (dir / "soffice.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, Sheet> sheets;
    for (const auto& e : fs::directory_iterator(dir / "in")) {
      std::ifstream in(dir / "out" / e.path().filename().replace_extension(".fods"));
      std::stringstream s;
      s << in.rdbuf();
      EXPECT_FALSE(s.str().empty()) << e.path().filename() << " was not converted";
      sheets[e.path().filename().string()] = readFlatSheet(s.str());
    }
    return sheets;
  }

  fs::path dir;
};

LogRow answered(const std::string& typed, const std::string& remark) {
  LogRow r;
  r.when = "2026-04-01 10:00:00";
  r.difficulty = 1;
  r.map = 2;
  r.monster = 5;
  r.monsterName = "一次方程式";
  r.problemFile = "MON11/MON5.DAT";
  r.problem = 3;
  r.problemText = "-x+3=1";
  r.typed = typed;
  r.verdict = LogVerdict::listedWrong;
  r.entry = 2;
  r.remark = remark;
  r.seconds = 12;
  r.hpBefore = 30;
  r.hpAfter = 27;
  return r;
}

// What pupils type and monsters say, beginning as a formula does.
const std::vector<std::pair<std::string, std::string>> typedAndSaid = {
    {"-x+3", "-1倍するのを忘れたな"}, {"=1+1", "=で始まる答えはない"}, {"+5", "+の符号はいらない"},
    {"@SUM(1)", "@はキーにない"},     {"-8", "'符号'をよく見よう"},
};

TEST_F(SpreadsheetCellsTest, TheLogsTextsAreTextAndTheGameReadsThemBack) {
  std::vector<LogRow> rows;
  std::string log = "\xEF\xBB\xBF" + std::string(services::logHeader) + "\r\n";
  for (const auto& [typed, said] : typedAndSaid) {
    rows.push_back(answered(typed, said));
    log += services::logLine(rows.back()) + "\r\n";
  }
  write("LOG1.csv", log);

  const Sheet sheet = openAll()["LOG1.csv"];
  ASSERT_GE(sheet.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& cells = sheet[i + 1];
    ASSERT_GE(cells.size(), 16u);
    SCOPED_TRACE(rows[i].typed);
    for (const auto& [column, written] : std::vector<std::pair<int, std::string>>{
             {7, rows[i].problemText}, {8, rows[i].typed}, {11, rows[i].remark}}) {
      EXPECT_FALSE(cells[column].formula) << column;
      EXPECT_EQ(cells[column].type, "string") << column;
      // The safe form shows its apostrophe before the text as written.
      EXPECT_EQ(cells[column].text.substr(cells[column].text.find_first_not_of('\'')),
                written.substr(written.find_first_not_of('\'')))
          << column;
    }
    EXPECT_EQ(cells[12].type, "float");
  }

  // The game reads its log back exactly; a log written before the safe form reads the same.
  const auto back = services::parseLog(log, "LOG1.CSV");
  ASSERT_EQ(back.rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(back.rows[i].typed, rows[i].typed);
    EXPECT_EQ(back.rows[i].remark, rows[i].remark);
    EXPECT_EQ(back.rows[i].problemText, rows[i].problemText);
  }
  const auto old = services::parseLog(
      std::string(services::logHeader) +
          "\r\n\"2026-04-01 10:00:00\",\"初級\",2,5,\"一次方程式\",\"MON11/MON5.DAT\",3,"
          "\"-x+3=1\",\"-x+3\",\"予想された誤答\",2,\"-1倍\",1,12,30,27\r\n",
      "LOG1.CSV");
  ASSERT_EQ(old.rows.size(), 1u) << old.warnings.front();
  EXPECT_EQ(old.rows[0].typed, "-x+3");
  EXPECT_EQ(old.rows[0].remark, "-1倍");
}

TEST_F(SpreadsheetCellsTest, TheReportsTablesHaveTextNumbersAndDates) {
  std::vector<LogRow> rows;
  for (const auto& [typed, said] : typedAndSaid) rows.push_back(answered(typed, said));
  rows.push_back(answered("x=2", ""));
  rows.back().verdict = LogVerdict::right;
  rows.back().attempt = 2;
  std::map<std::string, std::string> files;
  for (const auto& file : report::csvReport({{"=たろう", rows}})) {
    write(file.name, file.text);
    files[file.name] = file.text;
  }
  ASSERT_TRUE(files.count("4_よく入力された誤答.csv"));
  auto sheets = openAll();

  // The mistakes: the pupil's name, the problem and the answers typed are text.
  const Sheet& mistakes = sheets["4_よく入力された誤答.csv"];
  ASSERT_GE(mistakes.size(), 2u);
  EXPECT_EQ(mistakes[0][0].text, "生徒");
  int typedCells = 0;
  for (std::size_t r = 1; r < mistakes.size(); ++r) {
    if (mistakes[r].size() < 5 || mistakes[r][0].text.empty()) continue;
    for (int c : {0, 1, 2, 3, 6}) {
      EXPECT_FALSE(mistakes[r][c].formula) << r << "," << c;
      EXPECT_EQ(mistakes[r][c].type, "string") << r << "," << c << " " << mistakes[r][c].text;
    }
    EXPECT_EQ(mistakes[r][5].type, "float") << r;
    ++typedCells;
  }
  EXPECT_EQ(typedCells, 2 * 5);  // the class and the pupil

  // Rates and counts are numbers, days are dates.
  const Sheet& overview = sheets["1_クラスの一覧.csv"];
  ASSERT_GE(overview.size(), 3u);
  EXPECT_EQ(overview[0][4].text, "正答率（%）");
  EXPECT_EQ(overview[1][0].type, "string");
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(overview[1][c].type, "float") << c;
  const Sheet& days = sheets["6_日ごとの進み具合.csv"];
  ASSERT_GE(days.size(), 2u);
  EXPECT_EQ(days[1][1].type, "date") << days[1][1].text;
}

}  // namespace
