// Whose the answers are: the teacher's class setting, the adventure ID and the pupil ID a new game
// keeps with its slot, the log's columns that carry them, and the report's grouping of a class's
// logs by pupil and adventure rather than by file, with the roster's names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "report/grouping.h"
#include "report/log_collection.h"
#include "report/roster.h"
#include "services/adventure_id.h"
#include "services/class_setting.h"
#include "services/learning_log.h"
#include "services/play_settings.h"
#include "shell/pupilw.h"
#include "support/test_game.h"
#include "world/rpgw.h"

namespace {

using services::LogRow;

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ClassSettingTest, AClassFileIsReadOrRefusedByLineAndProblem) {
  const auto good = services::parseClassSetting(
      "\xEF\xBB\xBF# 2年3組\r\nclass = 2-3\r\npupil_id = ask\r\nhome_page = "
      "https://school.example.jp"
      "\r\nrecord_store = https://lrs.example.jp/xapi/statements\r\nreview = on\r\ncolour = "
      "red\r\n",
      "class.ini");
  ASSERT_TRUE(good.setting) << good.error;
  EXPECT_EQ(good.setting->classCode, "2-3");
  EXPECT_TRUE(good.setting->askPupilId);
  EXPECT_EQ(good.setting->homePage, "https://school.example.jp");
  EXPECT_EQ(good.setting->recordStore, "https://lrs.example.jp/xapi/statements");
  EXPECT_TRUE(good.setting->review);
  EXPECT_EQ(good.warnings, std::vector<std::string>{
                               "class.ini:7: the key \"colour\" is not known and is left alone"});
  EXPECT_EQ(services::pupilIdOf(*good.setting, "17"), "2-3-17");

  const struct {
    const char* text;
    const char* error;
  } refused[] = {
      {"class = 2年3組\n", "class.ini:1: class takes a class code"},
      {"class = 2-3\npupil_id = yes\n", "class.ini:2: pupil_id takes ask, not \"yes\""},
      {"\n\nhome_page = school.example.jp\n", "class.ini:3: home_page takes a web address"},
      {"review = maybe\n", "class.ini:1: review takes on or off, not \"maybe\""},
      {"class 2-3\n", "class.ini:1: expected key = value"},
  };
  for (const auto& c : refused) {
    const auto read = services::parseClassSetting(c.text, "class.ini");
    EXPECT_FALSE(read.setting) << c.text;
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
  }
  const auto missing = services::readClassSetting("/nonexistent/class.ini");
  EXPECT_FALSE(missing.setting);
  EXPECT_NE(missing.error.find("/nonexistent/class.ini: cannot be read"), std::string::npos);
}

TEST(AdventureIdTest, EachNewGameDrawsItsOwnVersionFourUuid) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = services::newAdventureId();
    ASSERT_TRUE(services::isUuid(id)) << id;
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(PlaySettingsFileTest, TheTableOfKeysReadsBackAndAnOlderFileStillReads) {
  const services::PlaySettings kept{3, 7, "1b4e28ba-2fa1-4d2e-883f-0016d3cca427", "2-3-17", true};
  const auto back = services::parsePlaySettings(services::playSettingsText(kept));
  ASSERT_TRUE(back.settings) << back.problem;
  EXPECT_EQ(back.settings->difficulty, 3);
  EXPECT_EQ(back.settings->problemCount, 7);
  EXPECT_EQ(back.settings->adventureId, kept.adventureId);
  EXPECT_EQ(back.settings->pupilId, kept.pupilId);
  EXPECT_TRUE(back.settings->review);

  const auto older = services::parsePlaySettings("1,9\r\n");
  ASSERT_TRUE(older.settings);
  EXPECT_EQ(older.settings->difficulty, 1);
  EXPECT_EQ(older.settings->adventureId, "");
  // A key another version of the game writes is left alone.
  EXPECT_TRUE(services::parsePlaySettings("difficulty = 2\nproblems = 5\nsound = on\n").settings);

  const struct {
    const char* text;
    int line;
    const char* problem;
  } refused[] = {
      {"difficulty = 4\nproblems = 5\n", 1, "the difficulty takes 1..3"},
      {"difficulty = 2\nproblems = 5\nadventure = 12\n", 3, "the adventure takes a UUID"},
      {"difficulty = 2\nproblems = 5\npupil = 2 3\n", 3, "the pupil takes a pupil ID"},
      {"difficulty = 2\n", 1, "expected the lines difficulty"},
      {"7,x\n", 1, "expected the lines difficulty"},
  };
  for (const auto& c : refused) {
    const auto read = services::parsePlaySettings(c.text);
    EXPECT_FALSE(read.settings) << c.text;
    EXPECT_EQ(read.line, c.line) << c.text;
    EXPECT_EQ(read.problem.rfind(c.problem, 0), 0u) << read.problem;
  }
}

TEST(LogColumnsTest, ARowCarriesItsHeroPupilAndAdventureAndAnOlderRowStillReads) {
  LogRow r;
  r.when = "2026-04-01 10:05:09";
  r.difficulty = 2;
  r.problemFile = "MON12/MON1.DAT";
  r.verdict = services::LogVerdict::right;
  r.hero = "たろう";
  r.pupilId = "2-3-17";
  r.adventureId = "1b4e28ba-2fa1-4d2e-883f-0016d3cca427";
  const LogRow back = services::parseLogLine(services::logLine(r));
  EXPECT_EQ(back.hero, "たろう");
  EXPECT_EQ(back.pupilId, "2-3-17");
  EXPECT_EQ(back.adventureId, r.adventureId);

  // A line of an older log: sixteen fields, under the older header.
  const std::string older =
      "\xEF\xBB\xBF" + std::string(services::olderLogHeader) +
      "\r\n\"2026-04-01 10:05:09\",\"中級\",3,1,\"正負の数\",\"MON12/MON1.DAT\",2,\"4-9\",\"-5\","
      "\"正解\",1,\"\",1,8,40,40\r\n";
  const auto log = services::parseLog(older, "LOG1.CSV");
  ASSERT_EQ(log.rows.size(), 1u) << (log.warnings.empty() ? "" : log.warnings[0]);
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_EQ(log.rows[0].adventureId, "");
  EXPECT_EQ(log.rows[0].typed, "-5");
}

LogRow answer(const std::string& when, const std::string& pupil, const std::string& adventure,
              const std::string& hero = "ゆうしゃ") {
  LogRow r;
  r.when = when;
  r.difficulty = 2;
  r.monster = 1;
  r.monsterName = "正負の数";
  r.problemFile = "MON12/MON1.DAT";
  r.problem = 1;
  r.verdict = services::LogVerdict::right;
  r.hero = hero;
  r.pupilId = pupil;
  r.adventureId = adventure;
  return r;
}

TEST(ClassGroupingTest, PupilsAreTheirIDsAndAdventuresNeverTheirFiles) {
  const std::string a1 = "11111111-1111-4111-8111-111111111111",
                    a2 = "22222222-2222-4222-8222-222222222222",
                    a3 = "33333333-3333-4333-8333-333333333333",
                    a4 = "44444444-4444-4444-8444-444444444444";
  // Two pupils' LOG1.CSV; pupil 2-3-2 restarted on a second device; one adventure without a
  // pupil ID; an older log without either.
  const std::vector<report::LogFile> logs{
      {"a/LOG1.CSV", {answer("2026-04-02 09:00:00", "2-3-10", a1)}},
      {"b/LOG1.CSV", {answer("2026-04-01 09:00:00", "2-3-2", a2, "はなこ")}},
      {"c/LOG1.CSV",
       {answer("2026-04-03 09:00:00", "2-3-2", a3, "はな"),
        answer("2026-04-03 09:01:00", "2-3-2", a3, "はな")}},
      {"d/LOG2.CSV", {answer("2026-04-01 09:00:00", "", a4, "じろう")}},
      {"e/たろう.CSV", {answer("2026-04-01 09:00:00", "", "")}},
  };
  report::Roster roster;
  roster.pupils = {{{"2-3-2", "u2"}, "佐藤 花子", "さとう はなこ"},
                   {{"2-3-10", "u10"}, "山田 太郎", "やまだ たろう"},
                   {{"2-3-31", "u31"}, "鈴木 一郎", "すずき いちろう"}};
  const report::ClassRecords records = report::classRecords(logs, &roster);
  ASSERT_EQ(records.pupils.size(), 4u);
  const report::Pupil& hanako = records.pupils[0];
  EXPECT_EQ(hanako.pupilId, "2-3-2");  // 2 before 10
  EXPECT_EQ(hanako.name, "佐藤 花子");
  EXPECT_EQ(hanako.kana, "さとう はなこ");
  EXPECT_EQ(hanako.adventures, 2);
  EXPECT_EQ(hanako.rows.size(), 3u);
  EXPECT_EQ(hanako.heroes, (std::vector<std::string>{"はなこ", "はな"}));
  EXPECT_EQ(records.pupils[1].name, "山田 太郎");
  EXPECT_EQ(records.pupils[2].name, "じろう（44444444）");
  EXPECT_EQ(records.pupils[3].name, "たろう");
  ASSERT_EQ(records.withoutRecord.size(), 1u);
  EXPECT_EQ(records.withoutRecord[0].name, "鈴木 一郎");

  const struct {
    const char* a;
    const char* b;
    bool less;
  } order[] = {{"2-3-2", "2-3-10", true},
               {"2-3-10", "2-3-2", false},
               {"2-3-02", "2-3-3", true},
               {"1-9-1", "2-1-1", true},
               {"2-3-1", "2-3-1", false}};
  for (const auto& c : order) EXPECT_EQ(report::naturalLess(c.a, c.b), c.less) << c.a << c.b;
}

TEST(RosterTest, AOneRosterUsersFileGivesNamesAndKanaByTheIdsItHolds) {
  const std::string users =
      "\xEF\xBB\xBFsourcedId,status,dateLastModified,enabledUser,username,userIds,givenName,"
      "familyName,middleName,identifier,email,sms,phone,agentSourcedIds,grades,password,"
      "userMasterIdentifier,resourceSourcedIds,preferredGivenName,preferredMiddleName,"
      "preferredFamilyName,primaryOrgSourcedId,pronouns,metadata.jp.kanaGivenName,"
      "metadata.jp.kanaFamilyName,metadata.jp.kanaMiddleName,metadata.jp.homeClass\r\n"
      "u17,active,,true,yamada,,太郎,山田,,2-3-17,,,,,08,,,,,,,s1,,たろう,やまだ,,c23\r\n"
      "u18,tobedeleted,,true,sato,,花子,佐藤,,2-3-18,,,,,08,,,,,,,s1,,はなこ,さとう,,c23\r\n"
      "\"u19\",active,,false,\"x,y\",,一郎,鈴木,,2-3-19,,,,,08,,,,,,,s1,,いちろう,すずき,,c23\r\n";
  const auto read = report::parseRoster(users, "users.csv");
  ASSERT_TRUE(read.roster) << read.error;
  ASSERT_EQ(read.roster->pupils.size(), 1u);
  const report::RosterPupil* taro = read.roster->find("2-3-17");
  ASSERT_NE(taro, nullptr);
  EXPECT_EQ(taro->name, "山田 太郎");
  EXPECT_EQ(taro->kana, "やまだ たろう");
  EXPECT_EQ(read.roster->find("yamada"), taro);
  EXPECT_EQ(read.roster->find("2-3-18"), nullptr);

  EXPECT_EQ(report::parseRoster("sourcedId,givenName\r\nu1,太郎\r\n", "users.csv").error,
            "users.csv:1: no column familyName; is it a OneRoster users.csv?");
  EXPECT_EQ(report::parseRoster("sourcedId,givenName,familyName\r\nu1,太郎\r\n", "users.csv").error,
            "users.csv:2: expected 3 fields, found 2");
}

TEST(LogCollectionTest, AFolderGivesEveryLogInItAndBelow) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("mirukadora-collect-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "2-3" / "pc07" / "DATA1");
  for (const char* name : {"2-3/pc07/DATA1/LOG1.CSV", "2-3/pc07/DATA1/LOG1-20260401-100509.CSV",
                           "2-3/log2.csv", "2-3/pc07/DATA1/SAVE1.DAT", "2-3/notes.csv"})
    std::ofstream(dir / name) << "";
  const report::Collected c = report::collectLogs({(dir / "2-3").string()});
  EXPECT_EQ(c.error, "");
  EXPECT_EQ(c.logs,
            (std::vector<std::string>{(dir / "2-3/log2.csv").string(),
                                      (dir / "2-3/pc07/DATA1/LOG1-20260401-100509.CSV").string(),
                                      (dir / "2-3/pc07/DATA1/LOG1.CSV").string()}));
  EXPECT_NE(report::collectLogs({(dir / "none").string()}).error.find("cannot be read"),
            std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(PupilWindowTest, ANewGameInAClassThatAsksKeepsThePupilIdWithTheSlot) {
  const struct {
    const char* number;
    const char* kept;
  } numbers[] = {{"17", "17"}, {"07", "7"}, {"１２", "12"}, {"0", ""},
                 {"100", ""},  {"a", ""},   {"", ""}};
  for (const auto& c : numbers)
    EXPECT_EQ(shell::attendanceNumber(base::fromUtf8(c.number)), c.kept) << c.number;

  services::ClassSetting setting;
  setting.classCode = "2-3";
  setting.askPupilId = true;
  services::setClassSetting(setting);
  testing_support::TestGame t;
  t.startUp();
  auto& main = t.rpgw();
  main.userPickRow("List1", 1);
  main["Text1"].text = U"たろう";
  std::string asked, refusal;
  t.windows.thenClick("okw", "Command1");
  t.windows.then("pupilw", [&](base::Form& w) {
    asked = base::toUtf8(w["Label1"].caption);
    w.userType("Text1", U"x");
    w.userClick("Command1");
    refusal = base::toUtf8(w["Label2"].caption);
    EXPECT_TRUE(w.isOpen());
    w.userType("Text1", U"9");
    w.userClick("Command1");
  });
  main.userClick("ok");
  services::setClassSetting(std::nullopt);
  EXPECT_EQ(asked, "クラス 2-3 の出席番号を入れてください");
  EXPECT_EQ(refusal, "出席番号は 1 から 99 までの数です");
  ASSERT_TRUE(main["mapw"].visible);
  EXPECT_EQ(t.game.pupilId, "2-3-9");
  const std::string play = bytesOf(t.install.dir() / "DATA1" / "PLAY2.DAT");
  EXPECT_NE(play.find("pupil = 2-3-9\r\n"), std::string::npos) << play;
}

}  // namespace
