#include "editor/battle_preview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "base/clock.h"
#include "base/data_error.h"
#include "base/records.h"
#include "base/windows.h"
#include "battle/monster_file.h"
#include "battle/pracw.h"
#include "checker/formula_pictures_qt.h"
#include "sound/mixer.h"
#include "ui/form_window.h"
#include "world/game.h"
#include "world/master_tables.h"

namespace editor {

// What the game asks of a platform, for a window that only shows: no other window, no sound, no
// end of the program.
class PreviewPlatform : public base::Windows, public sound::Mixer {
 public:
  void showMain(base::Form&) override {}
  void runModal(base::Form&) override {}
  bool isActive(const base::Form&) override { return false; }
  void present(base::Form&) override {}
  void pause(std::chrono::microseconds) override {}
  void helpContents() override {}
  void helpTopic(int) override {}
  void helpQuit() override {}
  void messageBox(const base::Text&, const base::Text&) override {}
  bool anotherInstanceRunning(const std::string&) override { return false; }
  std::string programDirectory() override { return directory; }
  [[noreturn]] void endProgram() override { throw base::ProgramEnd(0); }
  [[noreturn]] void fatal(const base::Text&) override { throw base::ProgramEnd(1); }
  [[noreturn]] void refuseToStart(const base::Text&, const std::string&) override {
    throw base::ProgramEnd(1);
  }

  std::int32_t openSession(int) override { return 0; }
  bool activate(std::int32_t) override { return false; }
  std::int32_t openWave(std::int32_t, const std::string&) override { return 0; }
  void openChannel(std::int32_t, int) override {}
  void play(std::int32_t, int, std::int32_t, int) override {}
  void flushChannel(std::int32_t, int) override {}
  void freeWave(std::int32_t, std::int32_t) override {}
  void closeSession(std::int32_t) override {}

  std::string directory;
  base::SystemClock clock;
  base::SystemRandom random;
};

// The game the battle window is made for: its tables and pictures, and no adventure.
class PreviewGame : public world::Game {
 public:
  explicit PreviewGame(PreviewPlatform& platform)
      : Game(platform, platform.clock, platform.random, platform) {}
};

BattlePreview::BattlePreview(QWidget* parent)
    : QWidget(parent), platform_(std::make_unique<PreviewPlatform>()), note_(new QLabel(this)) {
  setObjectName("battlePreview");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  note_->setObjectName("battlePreviewNote");
  note_->setWordWrap(true);
  const auto gra1 = checker::findGlyphFolder(QCoreApplication::applicationFilePath().toStdString());
  if (!gra1) {
    note_->setText("GRA1 が見つからないので、戦闘の画面は出せません");
    column->addWidget(note_);
    return;
  }
  platform_->directory = gra1->parent_path().string() + "/";
  game_ = std::make_unique<PreviewGame>(*platform_);
  game_->appDir = platform_->directory;
  try {
    world::loadMasterTables(*game_);
    pracw_ = std::make_unique<battle::Pracw>(*game_);
  } catch (const base::DataError& e) {
    note_->setText(QString::fromStdString(e.what()));
    column->addWidget(note_);
    pracw_.reset();
    return;
  }
  pracw_->markOpen();
  window_ = new ui::FormWindow(
      *pracw_, [](const std::function<void()>& call) { call(); }, false);
  window_->setParent(this, Qt::Widget);
  window_->move(0, 0);
  column->addWidget(window_);
  column->addWidget(note_);
}

BattlePreview::~BattlePreview() {
  delete window_;
}

QWidget* BattlePreview::shown() const {
  return window_;
}

void BattlePreview::pose(const base::Text& fileText, int problem, int monster) {
  if (!pracw_) return;
  auto& game = *game_;
  base::RecordReader in(fileText, "MON.DAT");
  try {
    battle::readMonsterRecords(game.problems, 1, in);
    note_->clear();
  } catch (const base::DataError& e) {
    // The problems read before the fault are posed all the same; the rest stays empty.
    note_->setText(QString::fromStdString(e.problem()) + QString("（%1行目）").arg(e.line()));
  }
  game.monsterSlot = 1;
  game.problemSet = static_cast<world::I2>(problem);
  game.map.mapMonsters[1] = static_cast<world::I2>(monster);
  for (const char* name : {"pracg1", "pracg2", "pract1", "pract2"}) (*pracw_)[name].visible = false;
  (*pracw_)["mp"].picture.clear();
  pracw_->poseProblem();
  const auto& head = game.problems.problemHead[1][problem];
  const auto& body = game.problems.problemBody[1][problem];
  if (note_->text().isEmpty() &&
      ((head[1].empty() && head[2].empty()) || (body[1].empty() && body[2].empty())))
    note_->setText("上と下の両方に文か式がないと、戦闘ではこの問題は出ません");
  window_->sync();
  window_->update();
}

}  // namespace editor

namespace editor {

void BattlePreview::showAnswer(const base::Text& code) {
  if (!pracw_) return;
  (*pracw_)["kaitouw"].picture.clear();
  game_->formulaState = {};
  for (char32_t c : code) pracw_->formulaInput(base::Text(1, c), 3);
  window_->sync();
  window_->update();
}

}  // namespace editor
