#include "editor/formula_field.h"

#include <QHBoxLayout>

#include "answers/code_from_readable.h"
#include "answers/readable_text.h"

namespace editor {

QString toQt(const base::Text& text) {
  return QString::fromStdString(base::toUtf8(text));
}

base::Text fromQt(const QString& text) {
  return base::fromUtf8(text.toStdString());
}

FormulaField::FormulaField(const QString& name, QWidget* parent)
    : QWidget(parent), code_(new QLineEdit(this)), readable_(new QLineEdit(this)) {
  setObjectName(name);
  code_->setObjectName(name + "Code");
  readable_->setObjectName(name + "Readable");
  code_->setPlaceholderText("コード");
  readable_->setPlaceholderText("式 (3/4, √2, x^2)");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(code_, 1);
  row->addWidget(readable_, 1);
  connect(code_, &QLineEdit::textEdited, this, [this] {
    showReadable();
    emit edited();
  });
  connect(readable_, &QLineEdit::textEdited, this, [this](const QString& text) {
    code_->setText(toQt(answers::codeFromReadable(fromQt(text))));
    emit edited();
  });
}

base::Text FormulaField::code() const {
  return fromQt(code_->text());
}

void FormulaField::setCode(const base::Text& code) {
  if (code_->text() != toQt(code)) code_->setText(toQt(code));
  if (!readable_->hasFocus()) showReadable();
}

void FormulaField::typeKey(char32_t key) {
  if (key == U'\b') {
    code_->backspace();
  } else {
    code_->insert(toQt(base::Text(1, key)));
  }
  showReadable();
  emit edited();
}

void FormulaField::showReadable() {
  const base::Text code = fromQt(code_->text());
  const QString text = code.empty() ? QString() : toQt(answers::readableAnswer(code));
  if (readable_->text() != text) readable_->setText(text);
}

}  // namespace editor
