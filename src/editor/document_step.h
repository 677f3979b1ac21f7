// One step of the teacher's editing on the undo stack: the whole document before and after it.
// Keys typed into one field one after another make one step.
#pragma once

#include <QUndoCommand>

#include "editor/monster_document.h"

namespace editor {

class EditorWindow;

class DocumentStep : public QUndoCommand {
 public:
  // field names what was edited (a field of problem p): steps of the same field merge.
  DocumentStep(EditorWindow& window, MonsterDocument before, MonsterDocument after, int field,
               const QString& text);

  void undo() override;
  void redo() override;
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  EditorWindow& window_;
  MonsterDocument before_, after_;
  int field_;
  bool first_ = true;
};

}  // namespace editor
