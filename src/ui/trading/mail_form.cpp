/*
 * Shows a confirmation mail first as a closed envelope and then as an open letter. All labels are
 * made at the start; the envelope shows the address label and a painted stamp and postmark, and
 * OpenLetter swaps them for the ten letter lines. The window also follows its MDI frame: the first
 * activation sends the mail to a place behind the other windows, and later moves of the frame play
 * a sound.
 */
#include "ui/trading/mail_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

#include "core/game_context.h"
#include "core/host.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"

namespace {
constexpr int kMailHelp = 130;
// The mail plays its move sound itself, once it has been activated.
constexpr CreationEventSkip kMailSkip{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), false};
const QColor kOpenedColour{255, 255, 232};
constexpr int kRightEdge = 343;
constexpr int kLineHeight = 16;
constexpr const char* kPostmarkLine = "~~~~~~~~~~~~~~~";

// For a right-aligned label x is not used; it ends at kRightEdge instead.
struct LabelPlace {
  int x, y;
  bool right;
};
// Label1 to Label10: left-aligned from their left edge, or right-aligned to 343.
constexpr LabelPlace kPlaces[10] = {{4, 8, false}, {4, 24, false}, {4, 40, false}, {4, 64, false},  {0, 64, true},
                                    {0, 80, true}, {0, 96, true},  {0, 120, true}, {4, 120, false}, {4, 136, false}};

// The stamp: a perforated little picture of a tower under the sun.
void DrawStamp(QPainter& p, const QRect& r) {
  // Saved here and restored at the end, so the caller's pen and brush survive.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(r);
  p.setBrush(QColor(255, 250, 235));
  p.drawRect(r.adjusted(3, 3, -3, -3));
  p.setBrush(Qt::white);
  // One loop sets the white holes on all four sides but counts along the width, so the stamp has
  // to be square. At 32 pixels k runs from 0 to 32 in steps of 4, nine holes a side.
  for (int k = 0; k <= r.width(); k += 4) {
    p.drawEllipse(QPoint(r.left() + k, r.top()), 1, 1);
    p.drawEllipse(QPoint(r.left() + k, r.bottom()), 1, 1);
    p.drawEllipse(QPoint(r.left(), r.top() + k), 1, 1);
    p.drawEllipse(QPoint(r.right(), r.top() + k), 1, 1);
  }
  p.setBrush(QColor(240, 180, 0));
  p.drawEllipse(QPoint(r.left() + 22, r.top() + 11), 4, 4);
  p.setBrush(QColor(0, 90, 140));
  p.drawRect(QRect(r.left() + 9, r.top() + 10, 6, 16));
  p.drawRect(QRect(r.left() + 16, r.top() + 16, 7, 10));
  p.restore();
}
}  // namespace

TMailForm::TMailForm(WindowServices& services, HostInterface& host, GameContext& context, ConfirmationMail mail)
    : TChildForm(services, kUnopenedMailCaption, kMailHelp, kMailSkip, false),
      host_(host),
      context_(context),
      mail_(std::move(mail)) {
  setFixedSize(ClientSize());
  setAutoFillBackground(true);
  SetBackground(QColor(mail_.background.r, mail_.background.g, mail_.background.b));
  for (int k = 0; k < 10; ++k) {
    auto* label = new QLabel(ToQt(mail_.sLabels[static_cast<std::size_t>(k)]), this);
    label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    // Clicks on the text pass through to the form, whose mouse handlers would otherwise miss them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const LabelPlace& at = kPlaces[k];
    if (at.right) {
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // A QRect made from two points includes both, so the label covers x from 160 to 342 and is
      // kLineHeight high.
      label->setGeometry(QRect(QPoint(160, at.y), QPoint(kRightEdge - 1, at.y + kLineHeight - 1)));
    } else {
      label->setGeometry(at.x, at.y, ClientSize().width() - at.x - 2, kLineHeight);
    }
    label->hide();
    labels_[static_cast<std::size_t>(k)] = label;
  }
  // The letter's trade line leaves room for the value on its right.
  labels_[3]->setFixedWidth(200);
  auto* address = new QLabel(ToQt(mail_.sAddress), this);
  address->setObjectName(QStringLiteral("Label11"));
  address->setAttribute(Qt::WA_TransparentForMouseEvents);
  address->setAlignment(Qt::AlignCenter);
  address->setGeometry(0, 72, ClientSize().width(), kLineHeight + 4);
  QFont bold = address->font();
  bold.setBold(true);
  address->setFont(bold);
  // The eleventh entry is the address, the one label left visible until the letter is opened.
  labels_[10] = address;
}

QSize TMailForm::ClientSize() { return QSize(346, 164); }
QRect TMailForm::StampRect() { return QRect(304, 8, 32, 32); }

QColor TMailForm::Background() const { return palette().color(QPalette::Window); }

// Changes the window colour in a copy of the palette and sets it back, leaving the other colours
// alone. The colour shows because the form fills its own background.
void TMailForm::SetBackground(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
}

void TMailForm::OpenLetter() {
  // Set before the repaint below, so that paintEvent already leaves out the stamp and postmark.
  opened_ = true;
  SetBackground(kOpenedColour);
  labels_[10]->hide();
  for (int k = 0; k < 10; ++k) labels_[static_cast<std::size_t>(k)]->show();
  setWindowTitle(kOpenedMailCaption);
  // The frame has a title of its own and may be missing, so both are handled.
  if (Frame()) Frame()->setWindowTitle(kOpenedMailCaption);
  repaint();
}

void TMailForm::paintEvent(QPaintEvent*) {
  if (opened_) return;
  QPainter p(this);
  const QRect stamp = StampRect();
  DrawStamp(p, stamp);
  p.setPen(Qt::black);
  const QFontMetrics metrics(font());
  // Four wavy lines, 6 pixels apart, start 40 pixels left of the stamp. With an ascent of 12 their
  // baselines are at 16, 22, 28 and 34. They are drawn after the stamp, so where they reach it
  // they lie on top.
  for (int k = 0; k < 4; ++k)
    p.drawText(QPoint(stamp.left() - 40, stamp.top() + 2 + 6 * k + metrics.ascent() / 2),
               QString::fromLatin1(kPostmarkLine));
}

// On the closed envelope a double click on the stamp only shows the quip. Anywhere else it opens
// the letter, and once that is open the stamp's place counts like the rest.
void TMailForm::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!opened_ && StampRect().contains(event->position().toPoint())) {
    host_.SetStatusText(mail_.sQuip);
    return;
  }
  services_.PlayTuneIfSoundsOn(kMailTune);
  OpenLetter();
}

// Brings the mail to the front and makes it the active window before the base class handles the
// press.
void TMailForm::mousePressEvent(QMouseEvent* event) {
  if (Frame()) {
    Frame()->raise();
    if (Frame()->mdiArea()) Frame()->mdiArea()->setActiveSubWindow(Frame());
  }
  TChildForm::mousePressEvent(event);
}

void TMailForm::Activated() {
  if (IsClosing()) return;
  if (firstActivation_) {
    firstActivation_ = false;
    Wander();
  }
  // Set after Wander, because the move made there could otherwise play the move tune.
  moveSound_ = true;
}

// Moves the frame behind its siblings and to the place WanderMail picks from the sizes of the main
// window, the visible MDI area and the frame. Without a frame in an MDI area there is nowhere to
// go, and the mail stays put.
void TMailForm::Wander() {
  QMdiSubWindow* frame = Frame();
  if (!frame || !frame->mdiArea()) return;
  QMdiArea* area = frame->mdiArea();
  frame->lower();
  const QSize main = area->window()->size();
  const QSize room = area->viewport()->size();
  const MailWanderBounds bounds{main.width(),  main.height(),  room.width(),
                                room.height(), frame->width(), frame->height()};
  const MailPlace place = WanderMail({frame->x(), frame->y()}, bounds, context_);
  frame->move(place.left, place.top);
}

void TMailForm::OnAttached() {
  // Acts once the activation is complete, so that sending the mail behind
  // the other windows is not undone by it.
  connect(
      Frame(), &QMdiSubWindow::windowStateChanged, this,
      [this](Qt::WindowStates before, Qt::WindowStates now) {
        // Acts only on the change from inactive to active; other state changes of an already
        // active frame are ignored.
        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) Activated();
      },
      Qt::QueuedConnection);
}

// Only listens: the event goes on to the base class whether or not the tune was played.
bool TMailForm::eventFilter(QObject* watched, QEvent* event) {
  if (IsFrame(watched) && !IsClosing() && event->type() == QEvent::Move && moveSound_)
    services_.PlayTuneIfSoundsOn(kMoveTune);
  return TChildForm::eventFilter(watched, event);
}
