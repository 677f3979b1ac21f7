// The selected problem in the battle window itself: the game's own pracw, its layout, its monster
// picture and its posing of a problem, shown through the Qt binder as the game shows it. The
// window is a picture only: no battle runs in it.
#pragma once

#include <QWidget>
#include <memory>

#include "base/text.h"

class QLabel;

namespace battle {
class Pracw;
}
namespace ui {
class FormWindow;
}
namespace editor {

class PreviewGame;
class PreviewPlatform;

class BattlePreview : public QWidget {
  Q_OBJECT

 public:
  explicit BattlePreview(QWidget* parent = nullptr);
  ~BattlePreview() override;

  // Poses problem (1..10) of the file's text as the battle poses it, with monster number
  // monster's picture. A text the game cannot read shows the reason instead.
  void pose(const base::Text& fileText, int problem, int monster);
  // An answer typed into the battle's answer box key by key, as the pupil sees it typed.
  void showAnswer(const base::Text& code);
  // The battle window's form, for the tests; null when the game's pictures are missing.
  battle::Pracw* pracw() const { return pracw_.get(); }
  QWidget* shown() const;

 private:
  std::unique_ptr<PreviewPlatform> platform_;
  std::unique_ptr<PreviewGame> game_;
  std::unique_ptr<battle::Pracw> pracw_;
  ui::FormWindow* window_ = nullptr;
  QLabel* note_;
};

}  // namespace editor
