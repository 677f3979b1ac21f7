// The whole factor by which every window of the game is shown: each of its pixels becomes a
// square of factor × factor screen pixels, and the texts are set at factor times their size.
#pragma once

#include <QSize>

namespace ui {

constexpr int largestScale = 4;

int screenScale();
// Takes effect in windows as they are next mirrored (QtWindows::changeScale does that at once).
void setScreenScale(int factor);

// The largest factor whose window fits the available area of the screen: window is the inside of
// the main window at 1×, frame what the window system adds around it. At least 1.
int fittingScale(QSize window, QSize frame, QSize available);

// The largest factor at which a window of this inside at 1× fits the primary screen with a frame.
int largestFittingScale(QSize window);

// The factor to show the game at when the player asked for one (0: none): the one asked for when
// it fits, else the largest that does.
int fittedScale(int asked, QSize window, QSize frame, QSize available);

}  // namespace ui
