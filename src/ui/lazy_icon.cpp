#include "ui/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {

class LazyIconEngine : public QIconEngine {
 public:
  explicit LazyIconEngine(std::map<int, QString> files) : files_(std::move(files)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::max(size.width(), size.height());
    if (files_.empty() || side <= 0) return QPixmap();
    // The smallest picture at least as large, or else the largest; read once.
    auto it = files_.lower_bound(side);
    if (it == files_.end()) --it;
    QPixmap& read = read_[it->first];
    if (read.isNull()) read = QPixmap(it->second);
    if (read.isNull() || read.size() == size) return read;
    return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& [side, file] : files_) sizes << QSize(side, side);
    return sizes;
  }
  QIconEngine* clone() const override { return new LazyIconEngine(files_); }

 private:
  std::map<int, QString> files_;
  std::map<int, QPixmap> read_;
};

}  // namespace

QIcon lazyIcon(const std::map<int, QString>& files) {
  return QIcon(new LazyIconEngine(files));
}

}  // namespace ui
