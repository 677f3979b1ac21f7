// Fonts made narrower, then smaller, so that a text is shown whole in the box the window gives it.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace ui {

// The font itself when the text fits the width on one line; otherwise the same face narrowed
// (down to 60 % of its width), and if that is not enough, smaller as well.
QFont fitWidth(const QFont& font, const QString& text, int width);

// The same for a text wrapped into lines of the box's width: all its lines fit the box's height.
QFont fitBox(const QFont& font, const QString& text, QSize box);

}  // namespace ui
