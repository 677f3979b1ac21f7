// Every variable of the game, under its own name and width. Arrays keep index 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/problem_tables.h"
#include "world/review_state.h"

namespace world {

// The place of the save slots: the usual one (DATA1 beside a build folder's program, the user's
// data folder of an installed game), the one the player named, or the user's data folder because
// a build folder's DATA1 cannot be written.
enum class SaveFolderChoice { usual, named, buildFolderReadOnly };

struct GameState {
  // Directories, each ending in a slash, and the help file.
  std::string appDir, dataDir, mapDir, monDir, graDir, soundDir;
  std::string helpFile;
  // The player's save slots and the lock, chosen by the platform before start-up: beside the
  // shipped data in a build folder, the user's data folder when installed. Empty: dataDir.
  std::string saveDir;
  // Why the slots are where they are; the title screen tells the player when it is not the usual
  // place.
  SaveFolderChoice saveFolderChoice = SaveFolderChoice::usual;

  // Master tables.
  std::array<Text, 32> foodNames{};
  std::array<I2, 32> foodPrices{};
  std::array<I2, 32> foodHeal{};
  std::array<Text, 32> itemNames{};
  std::array<I2, 51> levelMaxHp{};
  std::array<I4, 51> levelExp{};
  std::array<I2, 101> tileList{};
  std::array<I2, 121> tileSheetX{};
  std::array<I2, 121> tileSheetY{};
  std::array<I2, 51> spriteSheetX{};
  std::array<I2, 51> spriteSheetY{};
  std::array<I4, 66> monsterSheetX{};
  std::array<I4, 66> monsterSheetY{};
  std::array<I4, 41> glyphSheetX{};
  std::array<I4, 41> glyphSheetY{};

  // Hero and progress.
  Text heroName;
  I2 heroLevel = 0;
  I2 heroHp = 0;
  I4 heroExp = 0;
  I4 heroGold = 0;
  I2 passLevel = 0;
  I2 heroMode = 0;
  I2 mapNo = 0;
  I4 heroX = 0, heroY = 0;
  I2 lastTownMap = 0;
  std::array<I2, 9> foodBag{};
  std::array<I2, 9> itemBag{};
  std::array<I2, 4> crests{};
  std::array<I2, 101> chestKind{};
  std::array<I2, 101> chestContent{};
  std::array<I2, 101> chestLock{};
  I2 chestCount = 0;
  I2 gameCleared = 0;
  I2 lastMasterBeaten = 0;

  // Start-up and title screen.
  std::array<Text, 9> slotNames{};
  I2 selectedSlot = 0;
  I2 encounterSteps = 0;
  // What the adventure was started with: the difficulty digit of the monster folder (1 初級,
  // 2 中級, 3 上級) and the problem-count scroll bar's value.
  I2 difficulty = 0;
  I2 problemCount = 0;
  // Whether a new adventure of this run plays with review (the program sets it), and the review
  // of the adventure being played, kept with its slot.
  bool reviewAsked = false;
  ReviewState review;
  // Whose adventure it is, for the learning log: the UUID made at its new game, and the pupil ID
  // the class setting asked for ("2-3-17", empty without one).
  std::string adventureId;
  std::string pupilId;
  I2 stepCount = 0;
  I4 goldAtSave = 0;
  std::array<I2, 35> monsterProblemSet{};
  I4 loopsPerSecond = 0;

  // Field: the current map and the hero on it.
  MapData map;
  SquareTable<I2> personAt{};
  SquareTable<I2> heroAt{};
  std::array<I2, 5> personPoint{};
  // [j][r]: ending line j of person r of the first village.
  std::array<std::array<Text, 5>, 3> endingLines{};
  I4 prevX = 0, prevY = 0;
  I2 heroFacing = 0;
  I2 heroPhase = 0;
  I2 footstepPhase = 0;
  I2 mapChangeDue = 0;
  I2 arriveX = 0, arriveY = 0;
  I2 fieldAnimation = 0;
  I2 peoplePhase = 0;
  I2 keyReleased = -1;  // armed from the start: the first key of the adventure acts
  I2 fieldPaused = 0;
  I2 commandOpen = 0;
  I2 musicMap = 0;
  // Kept by the field timer between its ticks: whether it found the main window inactive last
  // time, and the person (1..4) whose turn it was to step.
  bool wasInactive = false;
  I2 personTurn = 0;

  // Belongings, battle and messages.
  I2 bagAction = 0;
  I2 bagPick = 0;
  I2 monsterSlot = 0;
  I2 problemSet = 0;
  std::array<I2, 5> loadedMonsters{};
  world::ProblemTables problems;
  I2 timeLeft = 0;
  I2 warningOn = 0;
  // The caption the message window opens with next; each opening puts it back to "メッセージ".
  Text messageCaption = U"メッセージ";
  // Whether the question "end without saving?" is open, so that a close request reaching it does
  // not ask again.
  bool closeQuestionOpen = false;
};

}  // namespace world
