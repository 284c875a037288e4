/*
 * Draws the effects a window shows while one of its buttons is held down, and the wipe shown on
 * closing. Cover hides the controls other than buttons, lays an overlay with the drawing over the
 * window and lifts the buttons above it; ReleaseEffect undoes this. What was hidden is remembered
 * in a property on each control, and the overlay is found by its object name, so no state is kept
 * outside the window. The Bind functions connect both halves to a button's press and mouse
 * release.
 */
#include "ui/frame/button_effects.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <cmath>

namespace {
using Drawing = std::function<void(QPainter&, int w, int h)>;

constexpr char kOverlayName[] = "taviro_effect_overlay";
// 1 on a control the effect hid, 2 when it kept its place when hidden before.
constexpr char kHiddenProperty[] = "taviro_hidden_by_effect";
constexpr int kWipePauseMs = 250;

// A widget that covers its window and paints one drawing.
class EffectOverlay : public QWidget {
 public:
  EffectOverlay(QWidget* window, Drawing drawing) : QWidget(window), drawing_(std::move(drawing)) {
    setObjectName(kOverlayName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is taken once; the overlay does not follow a later resize of the window.
    setGeometry(window->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawing_(p, width(), height());
  }

 private:
  Drawing drawing_;
};

// Runs an action whenever the mouse button comes up on a button, also when
// the mouse has left it first, which takes back the button's click and so
// emits no released signal.
class MouseUpWatcher : public QObject {
 public:
  // The button becomes the watcher's parent and deletes it, so callers need not keep the pointer.
  MouseUpWatcher(QPushButton* button, std::function<void()> up) : QObject(button), button_(button), up_(std::move(up)) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_ && event->type() == QEvent::MouseButtonRelease) up_();
    // The event goes on to the button, which handles it only after the action has run; returning
    // true would swallow the click.
    return false;
  }

 private:
  QPushButton* button_;
  std::function<void()> up_;
};

bool HoldsButton(QWidget* w) { return qobject_cast<QPushButton*>(w) || !w->findChildren<QPushButton*>().isEmpty(); }

// Hides every visible control that is not a push button; containers of
// buttons stay, with their other controls hidden.
void HideControls(QWidget* parent) {
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Controls that are already hidden get no mark, so ShowControls will not reveal them. This
    // also keeps the first marks intact when Cover runs twice in a row.
    if (child->isWindow() || child->objectName() == kOverlayName || child->isHidden()) continue;
    if (qobject_cast<QPushButton*>(child)) continue;
    if (HoldsButton(child)) {
      HideControls(child);
    } else {
      // A hidden control keeps its place, so that the buttons of a window
      // laid out by a layout stay under the mouse.
      QSizePolicy policy = child->sizePolicy();
      child->setProperty(kHiddenProperty, policy.retainSizeWhenHidden() ? 2 : 1);
      policy.setRetainSizeWhenHidden(true);
      child->setSizePolicy(policy);
      child->hide();
    }
  }
}

// Searches all levels, since HideControls also marks controls inside containers, and clears each
// mark so that a second call changes nothing.
void ShowControls(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>()) {
    const int hidden = child->property(kHiddenProperty).toInt();
    if (hidden != 0) {
      child->setProperty(kHiddenProperty, QVariant());
      QSizePolicy policy = child->sizePolicy();
      policy.setRetainSizeWhenHidden(hidden == 2);
      child->setSizePolicy(policy);
      child->show();
    }
  }
}

void RemoveOverlay(QWidget* window) {
  for (QWidget* o : window->findChildren<QWidget*>(kOverlayName, Qt::FindDirectChildrenOnly)) {
    // Deleted at once, not later, so that a search by name right afterwards finds no old overlay.
    delete o;
  }
}

void Cover(QWidget* window, Drawing drawing) {
  RemoveOverlay(window);
  HideControls(window);
  auto* overlay = new EffectOverlay(window, std::move(drawing));
  overlay->show();
  overlay->raise();
  // The overlay was raised above everything, so the buttons have to be lifted after it to stay in
  // sight.
  for (QPushButton* b : window->findChildren<QPushButton*>()) b->raise();
  // Paints immediately instead of waiting for the event loop, which CloseWipe blocks straight
  // afterwards.
  window->repaint();
}

void BlackPen(QPainter& p) {
  p.setPen(QPen(Qt::black, 2));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void Polygon(QPainter& p, std::initializer_list<QPoint> points) { p.drawPolygon(QPolygon(QList<QPoint>(points))); }

void Ellipse(QPainter& p, QColor colour, int left, int top, int right, int bottom) {
  p.setBrush(colour);
  // A QRect made from two points includes both, hence the 1 taken off: 0 to 100 gives a width of
  // 100.
  p.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}
}  // namespace

void PressEffectOk(QWidget* window) {
  Cover(window, [](QPainter& p, int w, int h) {
    BlackPen(p);
    p.setBrush(QColor(0, 128, 0));
    // The short stroke of a tick, meeting the long one at (w / 3, h). In a 300 by 150 window its
    // points are (0, 100), (0, 120) and (100, 150).
    Polygon(p, {{0, (h / 3) * 2}, {0, (h / 5) * 4}, {w / 3, h}});
    Polygon(p, {{w, 0}, {(w / 6) * 5, 0}, {w / 3, h}, {w, h / 4}});
  });
}

void PressEffectCancel(QWidget* window) {
  Cover(window, [](QPainter& p, int w, int h) {
    BlackPen(p);
    p.setBrush(QColor(255, 0, 0));
    Polygon(p, {{0, 0}, {w / 5, 0}, {(w / 5) * 4, h}, {w, h}, {w, (h / 5) * 4}, {0, h / 5}});
    Polygon(p, {{w, 0}, {(w / 5) * 4, 0}, {w / 5, h}, {0, h}, {0, (h / 5) * 4}, {w, h / 5}});
  });
}

void PressEffectClose(QWidget* window) {
  Cover(window, [](QPainter& p, int w, int h) {
    BlackPen(p);
    // These rings are computed in doubles and cut only at the end: for w = 100 the right edge is
    // 91, where dividing in integers first would give 88.
    const auto t = [](double v) { return static_cast<int>(std::trunc(v)); };
    Ellipse(p, QColor(128, 0, 128), 0, 0, w, h);
    Ellipse(p, QColor(0, 0, 255), t(w / 12.0), t(h / 12.0), t(w / 12.0 * 11), t(h / 12.0 * 11));
    Ellipse(p, QColor(255, 0, 255), t(w / 8.0), t(h / 8.0), t(w / 8.0 * 7), t(h / 8.0 * 7));
    Ellipse(p, QColor(0, 255, 0), w / 4, h / 4, (w / 4) * 3, (h / 4) * 3);
    Ellipse(p, QColor(128, 0, 0), w / 3, h / 3, (w / 3) * 2, (h / 3) * 2);
    Ellipse(p, QColor(255, 255, 0), (w / 8) * 3, (h / 8) * 3, (w / 8) * 5, (h / 8) * 5);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(QColor(255, 255, 0));
    // drawText takes the baseline; adding the ascent turns h / 2 - 8 into the top of the text.
    p.drawText(QPoint(w / 2 - 15, h / 2 - 8 + p.fontMetrics().ascent()), QStringLiteral("Bye!"));
  });
}

void ReleaseEffect(QWidget* window) {
  RemoveOverlay(window);
  ShowControls(window);
  window->repaint();
}

void BindPressColour(QPushButton* button, QWidget* window, QColor colour, const std::function<bool()>& effectsOn) {
  window->setAutoFillBackground(true);
  // The palette to return to is taken at binding, so the window's own colours must be set before
  // this call.
  const QPalette opened = window->palette();
  QObject::connect(button, &QPushButton::pressed, window, [window, colour, effectsOn] {
    if (!effectsOn()) return;
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour);
    window->setPalette(pal);
    window->repaint();
  });
  new MouseUpWatcher(button, [window, opened] {
    window->setPalette(opened);
    window->repaint();
  });
}

void BindPressEffect(QPushButton* button, QWidget* window, PressDrawing drawing,
                     const std::function<bool()>& effectsOn) {
  QObject::connect(button, &QPushButton::pressed, window, [window, drawing, effectsOn] {
    if (!effectsOn()) return;
    switch (drawing) {
      case PressDrawing::Ok: PressEffectOk(window); break;
      case PressDrawing::Cancel: PressEffectCancel(window); break;
      case PressDrawing::Close: PressEffectClose(window); break;
    }
  });
  new MouseUpWatcher(button, [window] {
    // Without an overlay no effect was shown. Looking for it, rather than asking effectsOn again,
    // still clears the drawing if effects were switched off meanwhile.
    if (window->findChild<QWidget*>(kOverlayName, Qt::FindDirectChildrenOnly)) ReleaseEffect(window);
  });
}

// Expects a fraction from 0 to 1 and takes red from the lowest byte: 0.5 gives 8388607, or
// 0x7FFFFF, which is red 255, green 255, blue 127.
QColor RandomColour(double fraction) {
  const auto v = static_cast<unsigned>(std::trunc(fraction * 16777215.0));
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

void CloseWipe(QWidget* window, const std::function<double()>& randomFraction) {
  // The colours are drawn now, in the game's order, and painted from the list.
  const QColor fill = RandomColour(randomFraction());
  const int w = window->width();
  std::vector<QColor> lines;
  // One colour for each vertical line, 11 pixels apart: a width of 100 takes 10, after the one for
  // the fill. Drawing them inside the paint routine would use up more random numbers at every
  // repaint.
  for (int x = 0; x <= w; x += 11) lines.push_back(RandomColour(randomFraction()));
  Cover(window, [fill, lines](QPainter& p, int w, int h) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawRect(0, 0, w, h);
    int y = 0;
    int x = 0;
    for (const QColor& c : lines) {
      p.setPen(QPen(c, 1, Qt::DotLine));
      p.drawLine(x, 0, x, h);
      p.drawLine(0, y, w, y);
      x += 11;
      y += 10;
    }
  });
  // Holds up the whole interface thread so the wipe can be seen. The overlay and the hidden
  // controls stay as they are afterwards.
  QThread::msleep(kWipePauseMs);
}
