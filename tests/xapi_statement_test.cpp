// The learning records made of log rows: name-based statement IDs that a resend makes again, the
// statement's parts as a record store reads them, and the course-of-study code of every shipped
// monster's topic or its absence. (The class test validates whole statements with the xAPI
// validator and posts them to a record store.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/cp932.h"
#include "base/files.h"
#include "base/text.h"
#include "report/command_line.h"
#include "report/xapi_export.h"
#include "report/xapi_post.h"
#include "services/curriculum_codes.h"
#include "services/learning_log.h"
#include "services/name_uuid.h"
#include "services/xapi_records.h"
#include "services/xapi_statement.h"
#include "support/test_game.h"

namespace {

using services::LogRow;

TEST(NameUuidTest, TheDigestAndTheVersionFiveUuidAreTheStandardOnes) {
  const auto d = services::sha1("abc");
  std::string hex;
  for (auto b : d) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
  EXPECT_EQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
  // A digest of more than one block.
  const auto long1 = services::sha1(std::string(1000, 'a'));
  EXPECT_EQ(long1[0], 0x29);
  EXPECT_EQ(long1[19], 0xba);
  EXPECT_EQ(services::nameUuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8", "www.example.com"),
            "2ed6657d-e927-568b-95e1-2665a8aea6a2");
}

LogRow row() {
  LogRow r;
  r.when = "2026-04-01 10:05:09";
  r.difficulty = 2;
  r.monster = 3;
  r.monsterName = "連立方程式";
  r.problemFile = "MON12/MON3.DAT";
  r.problem = 7;
  r.problemText = "次の連立方程式を解きなさい。 \"x+y=6\"";
  r.typed = "x2j";
  r.verdict = services::LogVerdict::listedWrong;
  r.seconds = 12;
  r.attempt = 2;
  r.pupilId = "2-3-17";
  r.adventureId = "1b4e28ba-2fa1-4d2e-883f-0016d3cca427";
  return r;
}

TEST(XapiStatementTest, AStatementSaysWhoAnsweredWhatHowAndWhen) {
  const services::StatementPlace school{"https://school.example.jp/", "ミルカドラ 1.0.0"};
  const std::string s = services::xapiStatement(row(), "2-3-17", "id-1", "+09:00", school);
  for (
      const char* part : {
          R"("actor":{"objectType":"Agent","account":{"homePage":"https://school.example.jp","name":"2-3-17"}})",
          R"("verb":{"id":"http://adlnet.gov/expapi/verbs/answered")",
          R"("id":"https://school.example.jp/MON12/MON3.DAT#7")",
          R"("name":{"ja-JP":"次の連立方程式を解きなさい。 \"x+y=6\""})",
          R"("type":"http://adlnet.gov/expapi/activities/cmi.interaction","interactionType":"fill-in")",
          R"("result":{"response":"x²","success":false,"duration":"PT12S"})",
          R"("language":"ja-JP","platform":"ミルカドラ 1.0.0")",
          R"("https://mirukadora.invalid/extensions/level":"中級")",
          R"("https://mirukadora.invalid/extensions/monster":{"number":3,"name":"連立方程式"})",
          R"("category":[{"objectType":"Activity","id":"https://w3id.org/jp-cos/8350223120000000"}])",
          R"("timestamp":"2026-04-01T10:05:09+09:00")",
      })
    EXPECT_NE(s.find(part), std::string::npos) << part << "\n" << s;

  // Without the school's home page the game's IRI names the problem; a topic without a code
  // carries no category.
  LogRow mixed = row();
  mixed.monsterName = "中2の数学の総まとめ";
  mixed.verdict = services::LogVerdict::right;
  const std::string t = services::xapiStatement(mixed, "2-3-17", "id-2", "Z", {"", "p"});
  EXPECT_NE(t.find(R"("id":"https://mirukadora.invalid/MON12/MON3.DAT#7")"), std::string::npos);
  EXPECT_NE(t.find(R"("success":true)"), std::string::npos);
  EXPECT_EQ(t.find("contextActivities"), std::string::npos) << t;
  EXPECT_EQ(services::jsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
}

TEST(XapiStatementTest, TheSameRowsGiveTheSameIdsAndEveryRowItsOwn) {
  LogRow a = row(), b = row();
  b.when = "2026-04-01 10:06:00";
  LogRow older = row();
  older.pupilId = older.adventureId = "";
  const std::vector<services::LogFile> logs{{"pc1/LOG1.CSV", {a, b}}, {"usb/LOG1.CSV", {older}}};
  const auto first = report::statementsOf(logs, {});
  const auto again = report::statementsOf(logs, {});
  ASSERT_EQ(first.size(), 3u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].id, again[i].id);
  EXPECT_NE(first[0].id, first[1].id);
  // An older log's rows are their own adventure, named by the log, its account the log's name.
  EXPECT_NE(first[2].json.find(R"("name":"LOG1"})"), std::string::npos) << first[2].json;
  // Another log of the same name elsewhere is another adventure.
  const auto elsewhere = report::statementsOf({{"pc2/LOG1.CSV", {older}}}, {});
  EXPECT_NE(elsewhere[0].id, first[2].id);
}

TEST(XapiStatementTest, AnAnswerJustLoggedIsTheStatementTheReportMakesOfItsLog) {
  testing_support::TestGame t;
  t.startUp();
  t.game.selectedSlot = 2;
  std::vector<services::Statement> told;
  services::whenAnswerLogged([&](const std::filesystem::path& log, const LogRow& r) {
    told.push_back(services::statementOfNewRow(log, r, {}));
  });
  LogRow first = row(), second = row();
  second.when = "2026-04-01 10:07:00";
  services::appendAnswer(t.game, first);
  services::appendAnswer(t.game, second);
  services::whenAnswerLogged(nullptr);
  const auto made = services::statementsOf(services::logsOfFolder(t.install.dir() / "DATA1"), {});
  ASSERT_EQ(told.size(), 2u);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(told[0].id, made[0].id);
  EXPECT_EQ(told[1].id, made[1].id);
  EXPECT_EQ(told[1].json, made[1].json);
}

TEST(CurriculumCodeTest, EveryShippedTopicHasItsCodeOrIsOneThatSpansTwo) {
  const struct {
    int difficulty;
    const char* topic;
    const char* code;  // "" for none
  } cases[] = {
      {1, "式の値", "8350213120000000"},
      {2, "式の値", "8350223110000000"},
      {2, "連立方程式の利用（速さ・数）", "8350223120000000"},
      {3, "二次方程式 移項して因数分解", "8350233130000000"},
      {3, "平方根と乗法公式", ""},
      {1, "最後の導師の問題", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(services::curriculumCode(c.difficulty, c.topic).value_or(""), c.code) << c.topic;

  // Each monster file's topic: a code, or one of the topics docs/problems.md lists without one.
  int coded = 0, without = 0;
  const std::filesystem::path data = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data";
  std::string problems;
  {
    std::ifstream in(std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "docs/problems.md");
    problems.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (int level = 1; level <= 3; ++level)
    for (int m = 1; m <= 34; ++m) {
      const auto file =
          data / ("MON1" + std::to_string(level)) / ("MON" + std::to_string(m) + ".DAT");
      auto bytes = base::readWholeFile(file);
      ASSERT_TRUE(bytes) << file;
      std::string first = base::toUtf8(base::decodeCp932(bytes->substr(0, bytes->find('\n')), ""));
      if (!first.empty() && first.back() == '\r') first.pop_back();
      const std::string topic = first.substr(first.find(": ") + 2);
      if (services::curriculumCode(level, topic)) {
        ++coded;
      } else {
        ++without;
        EXPECT_NE(problems.find("| " + topic + " |"), std::string::npos)
            << topic << " has no code and docs/problems.md does not say so";
      }
    }
  EXPECT_GT(coded, 80);
  EXPECT_LT(without, 15);
}

TEST(XapiCommandLineTest, PostingNeedsTheStatementsAndTheCredentialsFromAFile) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("mirukadora-xapi-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string log = (dir / "LOG1.CSV").string();
  std::ofstream(log) << services::logHeader << "\r\n" << services::logLine(row()) << "\r\n";
  std::ofstream(dir / "bad.key") << "user = me\n";
  const std::string out = (dir / "out.json").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{log, "--post", "https://lrs.example.jp/xAPI/statements"}, report::badUsage, "--xapi"},
      {{log, "--xapi", out, "--post", "https://lrs.example.jp/xAPI/statements"},
       report::badUsage,
       "--credentials"},
      {{log, "--xapi", out, "--post", "lrs.example.jp", "--credentials", "x"},
       report::badUsage,
       "statements URL"},
      {{log, "--xapi", out, "--post", "https://lrs.example.jp/xAPI/statements", "--credentials",
        (dir / "bad.key").string()},
       report::fileFailed,
       "bad.key:1: expected key or secret"},
      {{log, "--xapi", out, "--class", (dir / "none.ini").string()},
       report::fileFailed,
       "none.ini: cannot be read"},
      {{log, "--xapi", out}, report::done, ""},
  };
  for (const auto& c : cases) {
    std::ostringstream o, e;
    EXPECT_EQ(report::runReport(c.args, o, e), c.status) << c.says << e.str();
    EXPECT_NE((o.str() + e.str()).find(c.says), std::string::npos) << c.says << ": " << e.str();
  }
  const auto written = base::readWholeFile(out);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->rfind("[\n{\"id\":", 0), 0u) << *written;
  std::filesystem::remove_all(dir);
}

}  // namespace
