#include "editor/keypad_widget.h"

#include <QPushButton>
#include <algorithm>

#include "base/form.h"
#include "formula/keypad_layout.h"

namespace editor {

KeypadWidget::KeypadWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("keypad");
  // The keys stand where the battle window has them, from its first key on.
  int keypadLeft = formula::keypadKeys[0].left, keypadTop = formula::keypadKeys[0].top;
  for (const auto& k : formula::keypadKeys) {
    keypadLeft = std::min(keypadLeft, k.left);
    keypadTop = std::min(keypadTop, k.top);
  }
  int right = 0, bottom = 0;
  for (const auto& k : formula::keypadKeys) {
    auto* button = new QPushButton(QString::fromStdU32String(std::u32string(k.caption)), this);
    button->setObjectName(QString::fromUtf8(k.name.data(), static_cast<int>(k.name.size())));
    // The keypad types into the field that has the focus, and leaves the focus there.
    button->setFocusPolicy(Qt::NoFocus);
    const int scale = 2;
    const QRect place((k.left - keypadLeft) * scale / base::twipsPerPixel,
                      (k.top - keypadTop) * scale / base::twipsPerPixel,
                      k.width * scale / base::twipsPerPixel,
                      k.height * scale / base::twipsPerPixel);
    button->setGeometry(place);
    right = std::max(right, place.right() + 1);
    bottom = std::max(bottom, place.bottom() + 1);
    const char32_t code = k.code;
    connect(button, &QPushButton::clicked, this, [this, code] { emit key(code); });
  }
  setFixedSize(right, bottom);
}

}  // namespace editor
