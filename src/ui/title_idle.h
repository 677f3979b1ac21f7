// The moment a program's first window stands painted and waiting: the end of its start-up as a
// player feels it. Scripts end the program there (--exit-at-title), and the start-up benchmark
// reads the moment from a line on stderr when MIRUKADORA_REPORT_IDLE is set.
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs then once, the first time the event loop has nothing left to do after window was painted;
// when MIRUKADORA_REPORT_IDLE is set, first writes "idle <ns since the epoch>" to stderr.
void atFirstIdleAfterPaint(QWidget& window, std::function<void()> then);

}  // namespace ui
