// A formula as the teacher writes it: the answer code, typed on the keypad or by keys, and beside
// it the same formula as readable text (3/4, √2, x^2), which may be typed instead and is turned
// into code by the game's own reading.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "base/text.h"

namespace editor {

class FormulaField : public QWidget {
  Q_OBJECT

 public:
  // name names the field for the tests and the keypad: its boxes are <name>Code and
  // <name>Readable.
  FormulaField(const QString& name, QWidget* parent = nullptr);

  base::Text code() const;
  // Shows code without reporting an edit; the box being typed in keeps its text and cursor.
  void setCode(const base::Text& code);
  // A key of the keypad: its code at the cursor of the code box, or backspace for '\b'.
  void typeKey(char32_t key);

  QLineEdit* codeBox() const { return code_; }
  QLineEdit* readableBox() const { return readable_; }

 signals:
  void edited();

 private:
  void showReadable();

  QLineEdit* code_;
  QLineEdit* readable_;
};

// Text between the window's widgets and the game's texts.
QString toQt(const base::Text& text);
base::Text fromQt(const QString& text);

}  // namespace editor
