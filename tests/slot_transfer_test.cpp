// A slot carried as one archive from one save folder to another: what goes in, what an archive
// from outside must pass before anything is written, and how the slot it replaces is left.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/files.h"
#include "base/tar_archive.h"
#include "services/learning_log.h"
#include "services/save_files.h"
#include "services/slot_pairs.h"
#include "services/slot_transfer.h"
#include "support/install.h"

namespace {

namespace fs = std::filesystem;
using services::SlotMoveRefused;
using testing_support::dataFileBytes;
using Why = SlotMoveRefused::Why;

const std::string hero = dataFileBytes(
    "\"たろう\",13,90,5000,20,2,3\n\"203\",8,11,\"102\"\n18,0,0,0,0,0,0,0\n1,27,5,0,0,0,0,0\n"
    "24,25,26");
const std::string otherHero = dataFileBytes(
    "\"はなこ\",12,88,4321,650,2,3\n\"203\",7,11,\"102\"\n18,3,0,0,0,0,0,0\n1,27,0,0,0,0,0,0\n"
    "24,25,26");
const std::string emptyHero = dataFileBytes(
    "\"\",1,20,0,100,0,1\n\"101\",10,10,\"101\"\n18,1,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
const std::string chests = dataFileBytes("1,100,0\n2,1,0\n3,18,-1");

std::string logWith(const std::string& typed) {
  services::LogRow row;
  row.when = "2027-01-01 09:00:00";
  row.difficulty = 2;
  row.map = 203;
  row.monster = 5;
  row.monsterName = "スライム";
  row.problemFile = "MON11/MON5.DAT";
  row.problem = 1;
  row.problemText = "x+1";
  row.typed = typed;
  row.verdict = services::LogVerdict::right;
  return "\xEF\xBB\xBF" + std::string(services::logHeader) + "\r\n" + services::logLine(row) +
         "\r\n";
}

// A save folder of its own, removed with everything in it.
struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "slot-transfer-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const { return *base::readWholeFile(path / name); }
  // Every file and its content, to show that nothing changed.
  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(path))
      all[e.path().filename().string()] = fs::is_regular_file(e) ? read(e.path().filename()) : "";
    return all;
  }
  world::GameState state() const {
    world::GameState s;
    s.saveDir = path.string();
    return s;
  }
  fs::path path;
};

// The desktop's slot 5 with every file it may have.
struct Slots {
  Slots() {
    from.write("SAVE5.DAT", hero);
    from.write("TAKARA5.DAT", chests);
    from.write("PLAY5.DAT", "3,7\r\n");
    from.write("LOG5.CSV", logWith("x+1"));
    to.write("SAVE2.DAT", otherHero);
    to.write("TAKARA2.DAT", dataFileBytes("1,5,0"));
    to.write("PLAY2.DAT", "1,2\r\n");
    to.write("LOG2.CSV", logWith("2x"));
  }
  std::string exported() const { return services::exportSlot(from.state(), 5, 1798761600); }
  Folder from, to;
  base::LocalTime now{2027, 1, 2, 8, 30, 0};
};
struct SlotTransferTest : ::testing::Test, Slots {};

TEST_F(SlotTransferTest, AnExportedSlotTakesTheOtherSlotsPlaceWholeWithItsLog) {
  const std::string archive = exported();
  auto moved = services::readSlotArchive(archive, "slot.tar", 2);
  EXPECT_EQ(moved.heroName, U"たろう");
  EXPECT_EQ(moved.fromSlot, 5);
  services::putSlotInPlace(to.state(), 2, moved, now);

  EXPECT_EQ(to.contents(), (std::map<std::string, std::string>{
                               {"SAVE2.DAT", hero},
                               {"TAKARA2.DAT", chests},
                               {"PLAY2.DAT", "3,7\r\n"},
                               {"LOG2.CSV", logWith("x+1")},
                               // The replaced adventure's log stays for the teacher.
                               {"LOG2-20270102-083000.CSV", logWith("2x")},
                           }));
  EXPECT_FALSE(services::slotProblem(to.state(), 2));
}

// A teacher's archiver opens the file and finds the slot's files and what they are.
TEST_F(SlotTransferTest, AnyArchiverOpensTheExport) {
  from.write("out.tar", exported());
  const std::string list = (from.path / "list").string();
  ASSERT_EQ(std::system(("tar -tvf " + (from.path / "out.tar").string() + " > " + list).c_str()),
            0);
  const std::string shown = from.read("list");
  for (const char* name : {"MANIFEST.TXT", "SAVE5.DAT", "TAKARA5.DAT", "PLAY5.DAT", "LOG5.CSV"})
    EXPECT_NE(shown.find(name), std::string::npos) << shown;
  ASSERT_EQ(
      std::system(("cd " + from.path.string() + " && mkdir x && tar -xf out.tar -C x").c_str()), 0);
  EXPECT_EQ(from.read("x/LOG5.CSV"), logWith("x+1"));
  const std::string manifest = from.read("x/MANIFEST.TXT");
  EXPECT_NE(manifest.find("game mirukadora\r\nformat 1\r\nslot 5\r\nhero たろう\r\n"),
            std::string::npos)
      << manifest;
  // And an archive the archiver writes of those files is read back as the game's own.
  ASSERT_EQ(std::system(("cd " + from.path.string() +
                         "/x && tar --format=ustar -cf ../again.tar MANIFEST.TXT SAVE5.DAT "
                         "TAKARA5.DAT PLAY5.DAT LOG5.CSV")
                            .c_str()),
            0);
  EXPECT_EQ(services::readSlotArchive(from.read("again.tar"), "again.tar", 1).heroName, U"たろう");
}

// A slot without side files moves without them: the old slot's settings and log do not stay
// beside a new adventure.
TEST_F(SlotTransferTest, ASlotWithoutSideFilesTakesTheOldOnesAway) {
  fs::remove(from.path / "PLAY5.DAT");
  fs::remove(from.path / "LOG5.CSV");
  services::putSlotInPlace(to.state(), 2, services::readSlotArchive(exported(), "s.tar", 2), now);
  EXPECT_EQ(to.contents(), (std::map<std::string, std::string>{
                               {"SAVE2.DAT", hero},
                               {"TAKARA2.DAT", chests},
                               {"LOG2-20270102-083000.CSV", logWith("2x")},
                           }));
}

TEST_F(SlotTransferTest, AnEmptyOrUnreadableSlotIsNotExported) {
  struct Case {
    std::string file, bytes;
    Why why;
    std::string message;
  } cases[] = {
      {"SAVE5.DAT", emptyHero, Why::empty, "SAVE5.DAT: the slot holds no adventure"},
      {"SAVE5.DAT", hero.substr(0, 30), Why::unreadable, "SAVE5.DAT line 2: expected"},
      {"PLAY5.DAT", "7,7\r\n", Why::unreadable,
       "PLAY5.DAT line 1: expected the settings the adventure was begun with"},
      {"LOG5.CSV", logWith("x") + "only,three,fields\r\n", Why::unreadable,
       "LOG5.CSV line 3: expected 19 fields"},
  };
  for (const auto& c : cases) {
    Slots fresh;
    fresh.from.write(c.file, c.bytes);
    try {
      fresh.exported();
      ADD_FAILURE() << c.message;
    } catch (const SlotMoveRefused& e) {
      EXPECT_EQ(e.why(), c.why) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The archive with its members changed: each of these is refused with its reason, before
// anything of the save folder is written.
std::string withMembers(const std::vector<base::ArchiveMember>& members) {
  return base::writeTarArchive(members, 0);
}

std::string manifestOf(const std::string& files, int format = 1) {
  return "game mirukadora\r\nformat " + std::to_string(format) + "\r\nslot 5\r\nhero たろう\r\n" +
         files;
}

std::string sized(const std::string& name, const std::string& bytes) {
  return "file " + name + " " + std::to_string(bytes.size()) + "\r\n";
}

// A header changed and its checksum made right again, as a tool writing other entries would.
std::string withType(std::string archive, std::size_t header, char type) {
  archive[header * 512 + 156] = type;
  unsigned sum = 0;
  for (std::size_t i = 0; i < 512; ++i)
    sum += i >= 148 && i < 156 ? ' ' : static_cast<unsigned char>(archive[header * 512 + i]);
  std::snprintf(&archive[header * 512 + 148], 8, "%06o", sum);
  return archive;
}

TEST_F(SlotTransferTest, ABadArchiveIsRefusedAndNothingChanges) {
  const std::string good = exported();
  const std::string pair = sized("SAVE5.DAT", hero) + sized("TAKARA5.DAT", chests);
  const std::string badLevel = dataFileBytes(
      "\"たろう\",99,90,5000,20,2,3\n\"203\",8,11,\"102\"\n18,0,0,0,0,0,0,0\n1,27,5,0,0,0,0,0\n"
      "24,25,26");
  auto withPair = [&](const std::string& extraName, const std::string& extraBytes,
                      const std::string& manifestExtra) {
    return withMembers({{"MANIFEST.TXT", manifestOf(pair + manifestExtra)},
                        {"SAVE5.DAT", hero},
                        {"TAKARA5.DAT", chests},
                        {extraName, extraBytes}});
  };
  struct Case {
    std::string archive;
    Why why;
    std::string message;
  } cases[] = {
      {"no archive at all", Why::notAnArchive, "s.tar: the archive is cut short"},
      {good.substr(0, good.size() / 2), Why::notAnArchive, "is cut short"},
      {good.substr(0, 1600), Why::notAnArchive, "s.tar: SAVE5.DAT: the member is cut short"},
      {std::string(1, '\x01') + good.substr(1), Why::notAnArchive, "checksum is wrong"},
      {withType(good, 0, '2'), Why::notAnArchive, "expected only plain files, found an entry"},
      {withPair("../SAVE5.DAT", hero, sized("../SAVE5.DAT", hero)), Why::notAnArchive,
       "s.tar: ../SAVE5.DAT: expected a file's name, found a path"},
      {withPair("DATA1/PLAY5.DAT", "3,7", sized("DATA1/PLAY5.DAT", "3,7")), Why::notAnArchive,
       "found a path"},
      {withPair("EVIL.SH", "rm -rf", sized("EVIL.SH", "rm -rf")), Why::notAnArchive,
       "s.tar: EVIL.SH: expected only the files of a slot"},
      {withPair("PLAY4.DAT", "3,7", sized("PLAY4.DAT", "3,7")), Why::notAnArchive,
       "expected the files of slot 5 the manifest names"},
      {withPair("SAVE5.DAT", hero, sized("SAVE5.DAT", hero)), Why::notAnArchive,
       "SAVE5.DAT: the file is in the archive twice"},
      {withPair("PLAY5.DAT", std::string(5000, '1'), sized("PLAY5.DAT", std::string(5000, '1'))),
       Why::notAnArchive, "PLAY5.DAT: the file is larger than a slot may carry"},
      {std::string(services::largestSlotArchive() + 1, '\0'), Why::notAnArchive,
       "more than a slot"},
      {withMembers({{"SAVE5.DAT", hero}, {"TAKARA5.DAT", chests}}), Why::notAnArchive,
       "with MANIFEST.TXT first"},
      {withMembers(
           {{"MANIFEST.TXT", manifestOf(pair, 2)}, {"SAVE5.DAT", hero}, {"TAKARA5.DAT", chests}}),
       Why::newerFormat, "MANIFEST.TXT line 2: the slot is of format 2"},
      {withMembers({{"MANIFEST.TXT", "game another\r\n"}}), Why::notAnArchive,
       "expected the game mirukadora"},
      {withMembers({{"MANIFEST.TXT", manifestOf(sized("SAVE5.DAT", hero))},
                    {"SAVE5.DAT", hero},
                    {"TAKARA5.DAT", chests}}),
       Why::notAnArchive, "the manifest lists other files or sizes than the archive holds"},
      {withMembers({{"MANIFEST.TXT", manifestOf(sized("SAVE5.DAT", hero))}, {"SAVE5.DAT", hero}}),
       Why::notAnArchive, "s.tar: TAKARA5.DAT: the file is missing"},
      // The files go through the checks a slot on disk goes through, named as the archive has them.
      {withMembers({{"MANIFEST.TXT",
                     manifestOf(sized("SAVE5.DAT", badLevel) + sized("TAKARA5.DAT", chests))},
                    {"SAVE5.DAT", badLevel},
                    {"TAKARA5.DAT", chests}}),
       Why::badFile, "s.tar: SAVE5.DAT line 1: expected a level from 1 to 50, found 99"},
      {withPair("PLAY5.DAT", "3;7", sized("PLAY5.DAT", "3;7")), Why::badFile,
       "s.tar: PLAY5.DAT line 1: expected the settings"},
      {withPair("LOG5.CSV", "a,b\r\n", sized("LOG5.CSV", "a,b\r\n")), Why::badFile,
       "s.tar: LOG5.CSV line 1: expected 19 fields"},
      {withMembers({{"MANIFEST.TXT",
                     manifestOf(sized("SAVE5.DAT", emptyHero) + sized("TAKARA5.DAT", chests))},
                    {"SAVE5.DAT", emptyHero},
                    {"TAKARA5.DAT", chests}}),
       Why::empty, "s.tar: SAVE5.DAT: the slot holds no adventure"},
  };
  const auto before = to.contents();
  for (const auto& c : cases) {
    try {
      services::putSlotInPlace(to.state(), 2, services::readSlotArchive(c.archive, "s.tar", 2),
                               now);
      ADD_FAILURE() << "taken: " << c.message;
    } catch (const SlotMoveRefused& e) {
      EXPECT_EQ(e.why(), c.why) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(to.contents(), before) << c.message;
  }
}

// A move stopped after its record was in place is finished as a save is: every file of the new
// slot, and the side file it lacks gone.
TEST_F(SlotTransferTest, AMoveCutOffIsFinishedWhole) {
  fs::remove(from.path / "LOG5.CSV");
  auto moved = services::readSlotArchive(exported(), "s.tar", 2);
  fs::remove(to.path / "PLAY2.DAT");
  fs::create_directory(to.path / "PLAY2.DAT");  // the settings cannot be put in place
  try {
    services::putSlotInPlace(to.state(), 2, moved, now);
    ADD_FAILURE() << "put in place over a folder";
  } catch (const SlotMoveRefused& e) {
    EXPECT_EQ(e.why(), Why::notPutInPlace);
  }
  EXPECT_TRUE(services::slotProblem(to.state(), 2));
  fs::remove(to.path / "PLAY2.DAT");
  EXPECT_EQ(services::repairSlots(to.path).size(), 0u);
  EXPECT_EQ(to.contents(), (std::map<std::string, std::string>{
                               {"SAVE2.DAT", hero},
                               {"TAKARA2.DAT", chests},
                               {"PLAY2.DAT", "3,7\r\n"},
                               {"LOG2-20270102-083000.CSV", logWith("2x")},
                           }));
}

TEST(SlotArchiveFileName, CarriesTheHeroAndTheDateAndNothingAFileSystemRefuses) {
  const base::LocalTime day{2027, 1, 2, 8, 30, 0};
  EXPECT_EQ(services::slotArchiveFileName(U"たろう", day), "ミルカドラ-たろう-2027-01-02.tar");
  EXPECT_EQ(services::slotArchiveFileName(U"a/b:c ", day), "ミルカドラ-a-b-c-2027-01-02.tar");
}

}  // namespace
