// The battle's keypad in the editor: the same keys, captions and codes, in the same places.
#pragma once

#include <QWidget>

namespace editor {

class KeypadWidget : public QWidget {
  Q_OBJECT

 public:
  explicit KeypadWidget(QWidget* parent = nullptr);

 signals:
  // The code of the key clicked ('\b' for BS).
  void key(char32_t code);
};

}  // namespace editor
