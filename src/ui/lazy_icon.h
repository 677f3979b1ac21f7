// The game's icon as pictures of several sizes, each read only when the desktop asks for that
// size: reading all seven at start-up cost the title screen a tenth of its time.
#pragma once

#include <QIcon>
#include <QString>
#include <map>

namespace ui {

// files: each picture's size in pixels (square) and its file.
QIcon lazyIcon(const std::map<int, QString>& files);

}  // namespace ui
