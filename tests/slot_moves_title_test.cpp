// The title screen's side of a slot moved from elsewhere: the slot picked in the list takes the
// archive after a question when it holds an adventure, and its row shows what it now holds.
#include <gtest/gtest.h>

#include "services/save_files.h"
#include "services/textw.h"
#include "shell/slot_moves.h"
#include "support/test_game.h"

namespace {

using testing_support::dataFileBytes;
using testing_support::TestGame;

const std::string hero = dataFileBytes(
    "\"たろう\",13,90,5000,20,2,3\n\"101\",10,10,\"101\"\n18,0,0,0,0,0,0,0\n1,27,5,0,0,0,0,0\n"
    "24,25,26");

struct SlotMovesTitleTest : ::testing::Test {
  SlotMovesTitleTest() {
    from.install.writeBytes("DATA1/SAVE5.DAT", hero);
    from.install.writeData("DATA1/TAKARA5.DAT", "1,100,0");
    from.game.dataDir = from.install.appDir() + "DATA1/";
    archive = services::exportSlot(from.game, 5, 0);
    t.startUp();
  }
  void pick(int slot) { t.rpgw().userPickRow("List1", slot - 1); }
  TestGame from, t;
  std::string archive;
};

TEST_F(SlotMovesTitleTest, ThePickedSlotTakesTheArchiveAndItsRowShowsTheHero) {
  pick(2);
  t.windows.thenClick("textw", "push");
  shell::importIntoPickedSlot(t.game, archive, "slot.tar");
  EXPECT_EQ(t.game.slotNames[2], U"たろう");
  EXPECT_EQ(t.rpgw()["List1"].items[1].substr(0, 8), U"たろう Lv13");
  EXPECT_EQ(t.install.read("DATA1/SAVE2.DAT"), hero);

  // Over the adventure now there, the pupil is asked; いいえ keeps it.
  const std::string other = dataFileBytes(
      "\"はなこ\",12,88,4321,650,2,3\n\"101\",10,10,\"101\"\n18,3,0,0,0,0,0,0\n1,27,0,0,0,0,0,0\n"
      "24,25,26");
  t.install.writeBytes("DATA1/SAVE2.DAT", other);
  pick(2);
  t.windows.thenClick("textw", "iie");
  t.windows.thenClick("textw", "push");
  shell::importIntoPickedSlot(t.game, archive, "slot.tar");
  EXPECT_EQ(t.install.read("DATA1/SAVE2.DAT"), other);
}

TEST_F(SlotMovesTitleTest, ABadArchiveIsToldAndTheSlotStays) {
  pick(3);
  std::vector<base::Text> told;
  t.windows.then("textw", [&](base::Form& textw) {
    told = dynamic_cast<services::Textw&>(textw).message().pages;
    for (int page = 0; page < 10 && textw.isOpen(); ++page) textw.userClick("push");
  });
  shell::importIntoPickedSlot(t.game, archive.substr(0, 1600), "slot.tar");
  EXPECT_EQ(told,
            (std::vector<base::Text>{U"冒険の書を読み込めません",
                                     U"ミルカドラの冒険の書のファイルではないか、こわれています。",
                                     U"slot.tar: SAVE5.DAT。", U"冒険の書は、前のままです。"}));
  EXPECT_EQ(t.game.slotNames[3], U"未登録");
  EXPECT_TRUE(t.windows.modalStack.empty());
}

}  // namespace
