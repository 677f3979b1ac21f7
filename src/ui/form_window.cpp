#include "ui/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "base/key_delivery.h"
#include "ui/chart_module.h"
#include "ui/key_mapping.h"
#include "ui/picture_widget.h"
#include "ui/screen_scale.h"
#include "ui/text_fit.h"

namespace ui {

namespace {

using base::ControlKind;

// Twips to screen pixels: the game's pixel, then the factor of the screen scale, so that a window
// at 2× is its window at 1× doubled, to the pixel.
int px(int twips) {
  return twips / base::twipsPerPixel * screenScale();
}

QString qtText(const base::Text& text) {
  return QString::fromStdU32String(text);
}

void setColours(QWidget* widget, const base::Control& c, bool fillBack) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, qtColour(c.foreColor));
  palette.setColor(QPalette::ButtonText, QColor(Qt::black));
  if (fillBack) palette.setColor(QPalette::Window, qtColour(c.backColor));
  // The focus is drawn in the highlight colour, which must stand out from the ground it is on.
  if (palette.color(QPalette::Window).lightness() < 96)
    palette.setColor(QPalette::Highlight, QColor(255, 224, 96));
  widget->setPalette(palette);
  widget->setAutoFillBackground(fillBack);
}

Qt::Alignment qtAlignment(base::Alignment a) {
  switch (a) {
    case base::Alignment::right:
      return Qt::AlignRight | Qt::AlignTop;
    case base::Alignment::centre:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

// The room a control's own drawing leaves for its text, as the style lays the control out.
int textRoom(QWidget* widget, QStyle::SubElement element, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(widget);
  option.rect = QRect(QPoint(), widget->size());
  option.text = text;
  QRect room = widget->style()->subElementRect(element, &option, widget);
  // A button keeps a little air between its text and its frame.
  return room.width() - (element == QStyle::SE_PushButtonContents ? 4 : 0);
}

int lineEditRoom(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = QRect(QPoint(), edit->size());
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  option.state |= QStyle::State_Sunken;
  QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  QMargins margins = edit->textMargins();
  // The line edit keeps one pixel on each side and draws its cursor behind the last glyph.
  return room.width() - margins.left() - margins.right() - 2 - 2;
}

// Fitting measures the text, and the window is mirrored after every handler: a control is fitted
// again only when its text, its font or its size has changed since the last time.
bool fittedAlready(QWidget* widget, const QFont& font, const QString& text) {
  QString key = font.key() + QChar(0) + text + QChar(0) + QString::number(widget->width()) +
                QChar('x') + QString::number(widget->height());
  if (widget->property("fittedFor").toString() == key) return true;
  widget->setProperty("fittedFor", key);
  return false;
}

// Each row of a list is fitted on its own, so that only a long one is narrowed.
void fitRows(QListWidget* list, const QFont& font) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  if (fittedAlready(list, font, rows.join(QChar(0)))) return;
  int room = list->width() - 2 * list->frameWidth();
  int rowsHigh = list->count() * std::max(1, list->sizeHintForRow(0));
  if (rowsHigh > list->height() - 2 * list->frameWidth())
    room -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  room -= 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    QFont fitted = fitWidth(font, item->text(), room);
    if (fitted == font) {
      if (item->data(Qt::FontRole).isValid()) item->setData(Qt::FontRole, QVariant());
    } else if (item->font() != fitted) {
      item->setFont(fitted);
    }
  }
}

// The colour of the focus mark: the highlight colour, but a warm yellow on the game's dark blue
// windows, where the desktop's blue would hardly show.
QColor focusColour(QWidget* widget) {
  const QColor ground = widget->window()->palette().color(QPalette::Window);
  return ground.lightness() < 96 ? QColor(255, 224, 96)
                                 : widget->palette().color(QPalette::Highlight);
}

// The mark of the focus on controls whose style draws none that shows: a frame two game pixels
// wide, inside rect.
void drawFocusFrame(QWidget* widget, const QRect& rect) {
  QPainter painter(widget);
  const int thick = 2 * screenScale();
  QPen pen(focusColour(widget), thick);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(QRectF(rect).adjusted(thick / 2.0, thick / 2.0, -thick / 2.0, -thick / 2.0));
}

// A scroll bar that Tab reaches and that shows when it has the focus, as the other controls do;
// the toolkit's own takes no focus and draws none.
class FocusScrollBar : public QScrollBar {
 public:
  explicit FocusScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QScrollBar::paintEvent(event);
    if (hasFocus()) drawFocusFrame(this, rect());
  }
  // The right arrow goes to the right, towards the larger value, as the mouse does; the
  // toolkit's scroll bar turns the arrows round.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
      triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
      return;
    }
    QScrollBar::keyPressEvent(event);
  }
};

// An option button whose focus shows on any ground: the style's own mark is faint on the dark
// blue of the game's windows.
class FocusRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QRadioButton::paintEvent(event);
    if (hasFocus()) drawFocusFrame(this, rect());
  }
};

// A button whose focus shows: the style marks it with a line of a pixel in a colour close to its
// frame's, which a player does not find.
class FocusPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (hasFocus()) drawFocusFrame(this, rect());
  }
};

}  // namespace

// The frame around a picture box, a list or a text box that has the focus (the field's pad, the
// store's message, the slots, the goods), laid over it so that the control is drawn as it always
// is.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }
  void follow(QWidget* picture) {
    const int out = 2 * screenScale();
    setGeometry(picture->geometry().adjusted(-out, -out, out, out));
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override { drawFocusFrame(this, rect()); }
};

namespace {}  // namespace

int captionRoom(const base::Form& form) {
  // The title bar shows the caption beside the frame's icon and buttons, in the desktop's bold
  // title face; a dialog is wide enough that its caption is not cut there. Room is kept for the
  // icon and three buttons whatever the window asks for: several window managers draw close,
  // minimise and maximise on every frame, greyed where the window does not offer them.
  QFont title = QApplication::font();
  title.setBold(true);
  constexpr int iconAndButtons = 4;
  return QFontMetrics(title).horizontalAdvance(qtText(form.caption)) + 24 * iconAndButtons + 24;
}

QSize clientSize(const base::Form& form) {
  // The outer size includes a thin frame and, on windows with a caption, the title bar. A dialog
  // whose controls reach further than that grows to show them whole, with a margin like its left
  // one, unless the form keeps its own size.
  QSize size(std::max(1, px(form.width - 60)), std::max(1, px(form.height - 375)));
  if (!form.growsToShowControls) return size;
  for (const auto& c : form.controls()) {
    if (c->kind == ControlKind::timer || c->left >= form.width) continue;
    size = size.expandedTo(QSize(px(c->left + c->width + 120), px(c->top + c->height + 120)));
  }
  return size;
}

FormWindow::FormWindow(base::Form& form, Entry entry, bool isMain)
    : QWidget(nullptr), form_(form), entry_(std::move(entry)), isMain_(isMain) {
  Qt::WindowFlags flags = isMain ? Qt::Window : Qt::Dialog;
  // Only the buttons the form has: a dialog without a control box cannot be closed from its frame.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (form.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (form.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  setObjectName(QString::fromStdString(form.name()));
  // The window keeps the keys when none of its controls can take them, but is no stop of Tab,
  // where a player would find nothing marked.
  setFocusPolicy(Qt::ClickFocus);
  focusMark_ = new FocusMark(this);
  build();
  sync();
  move(px(form.left), px(form.top));
  keepOnScreen();
}

void FormWindow::showOnWholeScreen(bool whole) {
  if (!ground_) {
    ground_ = new QWidget(this);
    ground_->setAutoFillBackground(true);
    ground_->setFocusPolicy(Qt::NoFocus);
    ground_->hide();
  }
  wholeScreen_ = whole;
  if (whole) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->geometry().size() : size();
    const QSize game = clientSize(form_);
    origin_ = QPoint(std::max(0, room.width() - game.width()) / 2,
                     std::max(0, room.height() - game.height()) / 2);
    ground_->show();
    ground_->lower();
    // The dialogs open over the game where it is drawn.
    windowPlace_ = QPoint(form_.left, form_.top);
    form_.left = origin_.x() / screenScale() * base::twipsPerPixel;
    form_.top = origin_.y() / screenScale() * base::twipsPerPixel;
    showFullScreen();
  } else {
    origin_ = QPoint();
    ground_->hide();
    form_.left = windowPlace_.x();
    form_.top = windowPlace_.y();
    showNormal();
  }
  rescale();
}

void FormWindow::keepOnScreen() {
  if (isMain_) return;
  QScreen* screen = QGuiApplication::screenAt(geometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The frame counts: the window system draws it around the window's inside.
  const QRect room = screen->availableGeometry();
  const QRect outer = frameGeometry();
  const int x = std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width()));
  const int y = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()));
  if (x != outer.left() || y != outer.top()) move(x, y);
}

void FormWindow::build() {
  for (auto& owned : form_.controls()) {
    const base::Control& c = *owned;
    const std::string name = c.name;
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::button: {
        auto* b = new FocusPushButton(this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, name] { entry_([&] { form_.userClick(name); }); });
        widget = b;
        break;
      }
      case ControlKind::label:
        widget = new QLabel(this);
        break;
      case ControlKind::optionButton: {
        auto* r = new FocusRadioButton(this);
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this,
                [this, name] { entry_([&] { form_.userClick(name); }); });
        widget = r;
        break;
      }
      case ControlKind::listBox: {
        auto* l = new QListWidget(this);
        connect(l, &QListWidget::itemClicked, this, [this, name, l](QListWidgetItem* item) {
          int row = l->row(item);
          entry_([&] { form_.userPickRow(name, row); });
        });
        // The arrow keys move the highlight only; Enter, Space or a click picks the row.
        connect(l, &QListWidget::currentRowChanged, this, [this, name](int row) {
          if (!syncing_) form_[name].listIndex = row;
        });
        widget = l;
        break;
      }
      case ControlKind::textBox: {
        auto* e = new QLineEdit(this);
        connect(e, &QLineEdit::textEdited, this, [this, name](const QString& text) {
          if (syncing_) return;
          entry_([&] { form_.userEditText(name, text.toStdU32String()); });
        });
        widget = e;
        break;
      }
      case ControlKind::hScrollBar: {
        auto* s = new FocusScrollBar(this);
        connect(s, &QScrollBar::valueChanged, this, [this, name](int value) {
          if (syncing_) return;
          entry_([&] { form_.userScroll(name, value); });
        });
        widget = s;
        break;
      }
      case ControlKind::pictureBox: {
        auto* p = new PictureWidget(*owned, this);
        connect(p, &PictureWidget::clicked, this,
                [this, name] { entry_([&] { form_.userClick(name); }); });
        widget = p;
        break;
      }
      case ControlKind::shape:
      case ControlKind::line:
        widget = new ShapeWidget(c, this);
        break;
      case ControlKind::chart:
        widget = makeChartWidget(c, this);
        break;
      case ControlKind::timer: {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this, name] {
          if (form_[name].enabled) entry_([&] { form_.timer(name); });
        });
        timers_[name] = t;
        timerControls_.emplace_back(owned.get(), t);
        continue;
      }
    }
    widget->setObjectName(QString::fromStdString(name));
    widget->installEventFilter(this);
    widgets_[name] = widget;
    shown_.push_back({owned.get(), widget, {}});
  }
  // Later controls lie over earlier ones, as on the forms they come from; shapes stay behind.
  for (auto& [name, widget] : widgets_) {
    auto kind = form_[name].kind;
    if (kind == ControlKind::shape || kind == ControlKind::line) widget->lower();
  }
}

void FormWindow::sync() {
  syncing_ = true;
  // A new screen scale, or the whole screen put on or off, places, sizes and fits every control
  // again; a new ground colour colours them again (the focus mark is chosen to stand out from it).
  const bool all = shownScale_ != screenScale() || shownBackColor_ != form_.backColor ||
                   shownWholeScreen_ != wholeScreen_ || shownOrigin_ != origin_;
  shownScale_ = screenScale();
  shownWholeScreen_ = wholeScreen_;
  shownOrigin_ = origin_;
  if (all || shownCaption_ != form_.caption) {
    shownCaption_ = form_.caption;
    setWindowTitle(qtText(form_.caption));
  }
  if (all) {
    shownBackColor_ = form_.backColor;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qtColour(form_.backColor));
    if (wholeScreen_) {
      ground_->setPalette(palette);
      ground_->setGeometry(QRect(origin_, clientSize(form_)));
      palette.setColor(QPalette::Window, Qt::black);
    }
    setPalette(palette);
    setAutoFillBackground(true);
  }
  if (!form_.minimised && !wholeScreen_) {
    QSize size = clientSize(form_);
    if (!isMain_) size = size.expandedTo(QSize(captionRoom(form_), 1));
    if (all || size != shownSize_) {
      shownSize_ = size;
      setFixedSize(size);
    }
  }
  for (auto& shown : shown_) {
    const base::Control& c = *shown.control;
    if (all || !shown.synced || !(shown.look == c)) {
      syncControl(c, shown.widget);
      shown.look = c;
      shown.synced = true;
    } else {
      syncOwnState(c, shown.widget);
    }
  }
  for (auto& [control, timer] : timerControls_) {
    const auto& c = *control;
    if (c.enabled && c.interval > 0) {
      if (!timer->isActive() || timer->interval() != c.interval) timer->start(c.interval);
    } else {
      timer->stop();
    }
  }
  // A focus given to a control that cannot take it yet (hidden or disabled) waits until it can.
  if (form_.focus() != shownFocus_) {
    if (auto* w = widgetOf(form_.focus()); w && w->isVisibleTo(this) && w->isEnabled()) {
      shownFocus_ = form_.focus();
      w->setFocus(Qt::OtherFocusReason);
    }
  }
  syncing_ = false;
}

void FormWindow::syncOwnState(const base::Control& c, QWidget* widget) {
  switch (c.kind) {
    case ControlKind::optionButton: {
      auto* r = static_cast<QRadioButton*>(widget);
      if (r->isChecked() != c.value) r->setChecked(c.value);
      break;
    }
    case ControlKind::listBox: {
      auto* l = static_cast<QListWidget*>(widget);
      if (l->currentRow() != c.listIndex) l->setCurrentRow(c.listIndex);
      break;
    }
    case ControlKind::textBox: {
      auto* e = static_cast<QLineEdit*>(widget);
      if (e->text() != qtText(c.text)) e->setText(qtText(c.text));
      break;
    }
    case ControlKind::hScrollBar: {
      auto* s = static_cast<QScrollBar*>(widget);
      if (s->value() != c.scrollValue) s->setValue(c.scrollValue);
      break;
    }
    case ControlKind::pictureBox:
      static_cast<PictureWidget*>(widget)->refresh();
      break;
    default:
      break;
  }
}

void FormWindow::syncControl(const base::Control& c, QWidget* widget) {
  if (c.kind == ControlKind::line) {
    int x1 = px(std::min(c.left, c.x2)) + origin_.x(), y1 = px(std::min(c.top, c.y2)) + origin_.y();
    widget->setGeometry(x1, y1, std::max(1, px(std::abs(c.x2 - c.left)) + screenScale()),
                        std::max(1, px(std::abs(c.y2 - c.top)) + screenScale()));
  } else {
    widget->setGeometry(px(c.left) + origin_.x(), px(c.top) + origin_.y(), std::max(1, px(c.width)),
                        std::max(1, px(c.height)));
  }
  widget->setEnabled(c.enabled);
  QFont font = qtFont(c.font);
  // Every text is shown whole: one that is too long for its control gets a narrower font.
  auto showFont = [widget](const QFont& f) {
    if (widget->font() != f) widget->setFont(f);
  };
  switch (c.kind) {
    case ControlKind::button: {
      auto* b = static_cast<QPushButton*>(widget);
      b->setText(qtText(c.caption));
      if (!fittedAlready(b, font, b->text()))
        showFont(fitWidth(font, b->text(), textRoom(b, QStyle::SE_PushButtonContents, b->text())));
      break;
    }
    case ControlKind::label: {
      auto* l = static_cast<QLabel*>(widget);
      l->setText(qtText(c.caption));
      l->setAlignment(qtAlignment(c.alignment));
      l->setWordWrap(c.height > 2 * 255);
      if (!fittedAlready(l, font, l->text())) {
        showFont(l->wordWrap() ? fitBox(font, l->text(), l->size())
                               : fitWidth(font, l->text(), l->width()));
      }
      setColours(l, c, c.ownBackColor);
      break;
    }
    case ControlKind::optionButton: {
      auto* r = static_cast<QRadioButton*>(widget);
      r->setText(qtText(c.caption));
      if (!fittedAlready(r, font, r->text()))
        showFont(fitWidth(font, r->text(), textRoom(r, QStyle::SE_RadioButtonContents, r->text())));
      r->setChecked(c.value);
      setColours(r, c, c.ownBackColor);
      break;
    }
    case ControlKind::listBox: {
      auto* l = static_cast<QListWidget*>(widget);
      showFont(font);
      bool same = l->count() == static_cast<int>(c.items.size());
      for (int i = 0; same && i < l->count(); ++i)
        same = l->item(i)->text() == qtText(c.items[static_cast<std::size_t>(i)]);
      if (!same) {
        l->clear();
        for (const auto& item : c.items) l->addItem(qtText(item));
      }
      fitRows(l, font);
      // The row picked shows chosen, also one the focus lit before Space or Enter picked it.
      const bool rowShown =
          c.listIndex < 0 || c.listIndex >= l->count() || l->item(c.listIndex)->isSelected();
      if (l->currentRow() != c.listIndex || !rowShown)
        l->setCurrentRow(c.listIndex, QItemSelectionModel::ClearAndSelect);
      break;
    }
    case ControlKind::textBox: {
      auto* e = static_cast<QLineEdit*>(widget);
      if (e->text() != qtText(c.text)) e->setText(qtText(c.text));
      // Setting the limit puts the text again and the cursor at its end: only when it changes.
      int limit = c.maxLength > 0 ? c.maxLength : 32767;
      if (e->maxLength() != limit) e->setMaxLength(limit);
      if (!fittedAlready(e, font, e->text())) showFont(fitWidth(font, e->text(), lineEditRoom(e)));
      break;
    }
    case ControlKind::hScrollBar: {
      auto* s = static_cast<QScrollBar*>(widget);
      showFont(font);
      s->setRange(c.minimum, c.maximum);
      s->setPageStep(1);
      s->setValue(c.scrollValue);
      break;
    }
    case ControlKind::pictureBox:
      showFont(font);
      static_cast<PictureWidget*>(widget)->refresh();
      break;
    case ControlKind::shape:
    case ControlKind::line:
      showFont(font);
      widget->update();
      break;
    case ControlKind::chart:
      refreshChartWidget(widget);
      break;
    case ControlKind::timer:
      break;
  }
  widget->setVisible(c.visible);
}

void FormWindow::paintNow() {
  for (auto& shown : shown_) {
    if (shown.control->kind != ControlKind::pictureBox) continue;
    auto* picture = static_cast<PictureWidget*>(shown.widget);
    picture->refresh(true);
  }
}

void FormWindow::takeFocusBack() {
  QWidget* now = focusWidget();
  if (now && now != this && now->isVisibleTo(this) && now->isEnabled()) return;
  if (auto* w = widgetOf(form_.focus()); w && w->isVisibleTo(this) && w->isEnabled()) {
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
  focusNextPrevChild(true);
}

void FormWindow::stopTimers() {
  for (auto& [name, timer] : timers_) timer->stop();
}

QWidget* FormWindow::widgetOf(const std::string& control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

std::string FormWindow::controlOf(QObject* object) const {
  for (const auto& [name, widget] : widgets_)
    if (widget == object) return name;
  return std::string();
}

namespace {

bool isArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The keys a text box, a list or a scroll bar handles itself, after the game has seen them.
base::KeyStroke keyStroke(QObject* watched, ControlKind kind, const QKeyEvent& event) {
  GameKey key = gameKey(event);
  base::KeyStroke out{key.keyCode, key.shift, key.keyAscii, event.isAutoRepeat(), -1};
  if (kind == ControlKind::listBox) out.listRow = static_cast<QListWidget*>(watched)->currentRow();
  return out;
}

}  // namespace

bool FormWindow::handleKey(QObject* watched, QKeyEvent* event, bool press) {
  // Ctrl+1, Ctrl+2, Ctrl+3 choose the screen scale in every window; the game never sees them.
  const int factor = event->key() - Qt::Key_0;
  if ((event->modifiers() & Qt::ControlModifier) && factor >= 1 && factor <= largestScale) {
    if (press && !event->isAutoRepeat()) emit scaleAsked(factor);
    return true;
  }
  // F11 shows the game on the whole screen, or in its window again.
  if (event->key() == Qt::Key_F11) {
    if (press && !event->isAutoRepeat()) emit wholeScreenAsked();
    return true;
  }
  // Tab moves the focus as the toolkit does; every other key goes to the game first.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  const std::string control = controlOf(watched);
  const ControlKind kind = control.empty() ? ControlKind::label : form_[control].kind;
  const bool native = base::controlEditsKey(kind, gameKey(*event).keyCode);
  base::KeyStroke key = keyStroke(watched, kind, *event);
  if (!press) {
    // A held key repeats its key-down only: the game sees one key-up, when it is let go.
    if (!event->isAutoRepeat()) {
      if (event->key() == arrowHeldHere_) arrowHeldHere_ = 0;
      entry_([&] { base::deliverKeyUp(form_, key); });
    }
    return !native;
  }
  if (isArrow(event->key())) {
    if (!event->isAutoRepeat()) {
      arrowHeldHere_ = event->key();
    } else if (arrowHeldHere_ != event->key()) {
      return true;
    }
  }
  base::AfterKey after = base::AfterKey::nothing;
  entry_([&] { after = base::deliverKeyDown(form_, control, key); });
  switch (after) {
    case base::AfterKey::controlEdits:
      return false;
    case base::AfterKey::focusForward:
    case base::AfterKey::focusBackward: {
      bool forward = after == base::AfterKey::focusForward;
      // The window itself takes the focus only when no control can; the arrows pass over it.
      focusNextPrevChild(forward);
      if (focusWidget() == this || !focusWidget()) focusNextPrevChild(forward);
      return true;
    }
    case base::AfterKey::nothing:
      return true;
  }
  return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return handleKey(watched, static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    case QEvent::FocusOut:
      focusMark_->hide();
      return false;
    case QEvent::FocusIn:
      // The style marks a picture, a list and a text box faintly or not at all: a frame around
      // them shows where the keys go.
      if (qobject_cast<PictureWidget*>(watched) || qobject_cast<QListWidget*>(watched) ||
          qobject_cast<QLineEdit*>(watched))
        focusMark_->follow(static_cast<QWidget*>(watched));
      if (!syncing_) {
        std::string name = controlOf(watched);
        if (!name.empty()) {
          form_.noteFocus(name);
          shownFocus_ = name;
        }
      }
      return false;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (!handleKey(this, event, true)) QWidget::keyPressEvent(event);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!handleKey(this, event, false)) QWidget::keyReleaseEvent(event);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!isMain_) return;
  QMenu menu(this);
  menu.addSection(QString::fromStdU32String(U"画面の大きさ"));
  // Only the sizes at which the window fits the screen.
  const int fits = largestFittingScale(clientSize(form_) / screenScale());
  for (int factor = 1; factor <= std::max(fits, screenScale()); ++factor) {
    QAction* action = menu.addAction(QString::fromStdU32String(U"×") + QString::number(factor));
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + factor)));
    action->setCheckable(true);
    action->setChecked(factor == screenScale());
    connect(action, &QAction::triggered, this, [this, factor] { emit scaleAsked(factor); });
  }
  menu.exec(event->globalPos());
}

void FormWindow::rescale() {
  sync();
  if (!wholeScreen_) move(px(form_.left), px(form_.top));
  keepOnScreen();
  if (focusMark_->isVisible() && focusWidget()) focusMark_->follow(focusWidget());
  for (auto& [name, widget] : widgets_) widget->update();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The game decides. A close box or Alt+F4 comes from the window system as the player's request;
  // a close that the program did not get from the player is the session or the system ending.
  event->ignore();
  const int reason = event->spontaneous() ? base::closeByUser : base::closeBySession;
  entry_([&] { form_.queryUnload(reason); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  // The player may move a window; the dialogs are placed over the main window where it is now,
  // on the whole screen over the game in its middle.
  if (wholeScreen_) return QWidget::moveEvent(event);
  form_.left = x() / screenScale() * base::twipsPerPixel;
  form_.top = y() / screenScale() * base::twipsPerPixel;
  QWidget::moveEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
  // The game is played from the keyboard: the focused control is marked from the moment the
  // window opens, not only after the first Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QWidget::showEvent(event);
  keepOnScreen();
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    bool minimised = isMinimized();
    if (minimised != form_.minimised) {
      form_.minimised = minimised;
      entry_([&] { form_.resize(); });
    }
  }
  QWidget::changeEvent(event);
}

}  // namespace ui
