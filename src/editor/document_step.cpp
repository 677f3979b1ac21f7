#include "editor/document_step.h"

#include "editor/editor_window.h"

namespace editor {

DocumentStep::DocumentStep(EditorWindow& window, MonsterDocument before, MonsterDocument after,
                           int field, const QString& text)
    : QUndoCommand(text),
      window_(window),
      before_(std::move(before)),
      after_(std::move(after)),
      field_(field) {}

void DocumentStep::undo() {
  window_.showDocument(before_);
}

void DocumentStep::redo() {
  // The window shows the edit already when the step is pushed.
  if (first_) {
    first_ = false;
    return;
  }
  window_.showDocument(after_);
}

bool DocumentStep::mergeWith(const QUndoCommand* other) {
  const auto* step = static_cast<const DocumentStep*>(other);
  if (step->field_ != field_ || field_ < 0) return false;
  after_ = step->after_;
  return true;
}

}  // namespace editor
