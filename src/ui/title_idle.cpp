#include "ui/title_idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// Notes the first paint of a window or of anything in it, then waits for the loop to idle.
class IdleAfterPaint : public QObject {
 public:
  IdleAfterPaint(QWidget& window, std::function<void()> then)
      : QObject(&window), window_(&window), then_(std::move(then)) {
    watch(window);
    for (QWidget* child : window.findChildren<QWidget*>()) watch(*child);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { idle(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  void watch(QWidget& widget) { widget.installEventFilter(this); }
  void idle() {
    if (!painted_ || done_ || !window_ || !window_->isVisible()) return;
    done_ = true;
    if (std::getenv("MIRUKADORA_REPORT_IDLE")) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::fprintf(stderr, "idle %lld\n",
                   static_cast<long long>(
                       std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stderr);
    }
    then_();
  }

  QPointer<QWidget> window_;
  std::function<void()> then_;
  bool painted_ = false;
  bool done_ = false;
};

}  // namespace

void atFirstIdleAfterPaint(QWidget& window, std::function<void()> then) {
  new IdleAfterPaint(window, std::move(then));
}

}  // namespace ui
