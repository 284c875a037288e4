/*
 * Builds the main window, hosts the engine and passes its output to the bars, the dialogs and the
 * child windows. The constructor runs FormCreate, which settles the dialogs and files, lays out
 * the bars and menus, makes the session with this window as its host, and starts the timers last
 * because their handlers use the session. From then on timer ticks go into the engine, which calls
 * back through the host methods, and broadcast codes fan out to the open child windows. The start
 * window waits for the first paint, caught in eventFilter. On the way out the child windows are
 * destroyed before the session they refer to.
 */
#include "ui/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusTipEvent>
#include <QThread>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "game/day_cycle.h"
#include "game/game_over.h"
#include "game/game_prefs.h"
#include "game/notification_codes.h"
#include "ui/data_folder.h"
#include "ui/discarded_settings.h"
#include "ui/frame/child_form.h"
#include "ui/frame/help_file.h"
#include "ui/frame/help_form.h"
#include "ui/frame/idle_notifier.h"
#include "ui/frame/text_convert.h"
#include "ui/information/commentary_form.h"
#include "ui/market_picture.h"
#include "ui/saved_game_store.h"
#include "ui/splash_dialog.h"

namespace {
// At most this often an idle moment reaches the windows.
constexpr int kIdleIntervalMs = 40;
// Holds until a tick finds a game open; ApplyTickerSpeed then sets the interval of the game's own
// ticker speed.
constexpr int kFirstTickerIntervalMs = 500;
constexpr int kShortPauseMs = 2;
constexpr QSize kWindowIconSize(64, 64);

// The Ignored width policy with a minimum of 1 keeps a long text from widening the window: the
// label is cut off instead.
QLabel* MakeBar(const QString& text, int height, bool bold) {
  auto* bar = new QLabel(text);
  bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  bar->setFixedHeight(height);
  bar->setMinimumWidth(1);
  bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  bar->setAutoFillBackground(true);
  if (bold) {
    QFont f = bar->font();
    f.setBold(true);
    bar->setFont(f);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(pal);
  }
  return bar;
}

// setText alone would only schedule a paint for the event loop. The repaint draws at once, so the
// text also shows while the engine is busy and no events are handled.
void PaintNow(QLabel* bar, const QString& text) {
  bar->setText(text);
  bar->repaint();
}
}  // namespace

TMainForm::TMainForm(MainFormSetup setup) : setup_(std::move(setup)) { FormCreate(); }

TMainForm::~TMainForm() {
  // The timers stop first, so that no tick can reach the game or the bars while they are being
  // taken down.
  dayTimer_.stop();
  newsTimer_.stop();
  tickerTimer_.stop();
  qApp->removeEventFilter(this);
  // The windows refer into the game: they go before it.
  delete mdi_;
  // ChildForms tests this pointer and gives an empty list for null, so a broadcast that still
  // comes finds no windows instead of a deleted area.
  mdi_ = nullptr;
  tones_.Close();
}

void TMainForm::FormCreate() {
  DiscardQtSettings();
  // Dialogs passed in from outside stay the caller's and must outlive this window; only the ones
  // made here are held by the owning pointer. The game files below follow the same rule.
  if (setup_.dialogs) {
    dialogs_ = setup_.dialogs;
  } else {
    ownDialogs_ = std::make_unique<QtPlayerDialogs>(this, *this);
    dialogs_ = ownDialogs_.get();
  }
  if (setup_.gameFiles) {
    gameFiles_ = setup_.gameFiles;
  } else {
    ownGameFiles_ = std::make_unique<SavedGameStore>();
    gameFiles_ = ownGameFiles_.get();
  }
  helpFile_ = setup_.helpFile.isEmpty() ? FindHelpFile() : setup_.helpFile;
  marketsFolder_ = setup_.marketsFolder.isEmpty() ? MarketsFolder() : setup_.marketsFolder;
  showStart_ = setup_.showStart;
  // The window icon and the start window's picture are drawn while the frame
  // is made and painted, so that neither keeps the start window waiting.
  if (showStart_)
    picturesAhead_ =
        std::make_unique<MarketPicturesAhead>(QList<QSize>{kWindowIconSize, kSplashPictureSize}, devicePixelRatioF());

  setWindowTitle(kAppTitle);
  QFont font = this->font();
  font.setPixelSize(13);
  setFont(font);

  BuildBars();
  BuildMenus();
  // Installed on the application, the filter sees the events of every widget, which both the first
  // paint and F1 in any child window need. The destructor takes it off again.
  qApp->installEventFilter(this);
  // Each idle moment goes to the windows as a code; the result tells the notifier whether any of
  // them animates while idle. The list is taken after the broadcast, as a window may close on the
  // code.
  new IdleNotifier(this, kIdleIntervalMs, [this] {
    BroadcastToWindows(kIdleMomentCode);
    const QList<TChildForm*> forms = ChildForms();
    return std::any_of(forms.begin(), forms.end(), [](const TChildForm* form) { return form->AnimatesWhenIdle(); });
  });
  // The bars exist by now, so the session may write to its host from the start.
  session_ = std::make_unique<GameSession>(*this);
  StartTimers();
}

// The window area has the only vertical stretch and takes all spare height; the bars below it keep
// 25 + 25 + 26 = 76 pixels in total.
void TMainForm::BuildBars() {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mdi_ = new QMdiArea;
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A closing window hands the activation to the window right behind it:
  // the one the player came from, as activating a window brings it to the
  // front, and never a mail that went behind the others as it came.
  mdi_->setActivationOrder(QMdiArea::StackingOrder);
  layout->addWidget(mdi_, 1);

  tickerBar_ = MakeBar(ToQt(kTickerBarStartText), 25, true);
  newsBar_ = MakeBar(ToQt(kNewsBarStartText), 25, false);
  statusBar_ = MakeBar(QStringLiteral("Status bar"), 26, true);
  dateBar_ = MakeBar(QStringLiteral("DateBar"), 26, false);
  // Replaces the Ignored width from MakeBar: the date keeps its 126 pixels and the status bar
  // beside it takes the rest of the row.
  dateBar_->setFixedWidth(126);
  dateBar_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(tickerBar_);
  layout->addWidget(newsBar_);
  auto* statusRow = new QHBoxLayout;
  statusRow->setSpacing(0);
  statusRow->addWidget(statusBar_, 1);
  statusRow->addWidget(dateBar_);
  layout->addLayout(statusRow);
  setCentralWidget(central);
}

void TMainForm::StartTimers() {
  dayTimer_.setInterval(kDayTimerIntervalMs);
  newsTimer_.setInterval(kNewsTimerIntervalMs);
  tickerTimer_.setInterval(kFirstTickerIntervalMs);
  connect(&dayTimer_, &QTimer::timeout, this, &TMainForm::DayTimerTimer);
  connect(&newsTimer_, &QTimer::timeout, this, &TMainForm::NewsTimerTimer);
  connect(&tickerTimer_, &QTimer::timeout, this, &TMainForm::TickerTimerTimer);
  dayTimer_.start();
  newsTimer_.start();
  tickerTimer_.start();
}

// Host: bars and status line --------------------------------------------------

void TMainForm::SetStatusText(const std::string& text) { ShowStatus(ToQt(text)); }

void TMainForm::ShowStatus(const QString& text) {
  // Kept apart from the label, so that ShowStatusHint can bring the message back after a menu hint
  // has covered it.
  statusMessage_ = text;
  PaintNow(statusBar_, statusMessage_);
}

void TMainForm::SetStatusColour(StatusColour colour) {
  // Black also serves for a value outside the listed cases. The colour stays for later messages
  // until the next call changes it.
  QColor c = Qt::black;
  switch (colour) {
    case StatusColour::Black: c = Qt::black; break;
    case StatusColour::Red: c = Qt::red; break;
    case StatusColour::Yellow: c = Qt::yellow; break;
    case StatusColour::Blue: c = Qt::blue; break;
  }
  QPalette pal = statusBar_->palette();
  pal.setColor(QPalette::WindowText, c);
  statusBar_->setPalette(pal);
  statusBar_->repaint();
}

void TMainForm::AddProgressMark() {
  // Builds on the text the label shows now and stores the result, so marks add up: "Loading"
  // becomes "Loading>>", then "Loading>>>>".
  statusMessage_ = statusBar_->text() + QStringLiteral(">>");
  PaintNow(statusBar_, statusMessage_);
}

// The sleep blocks the calling thread and handles no events, so it must stay very short.
void TMainForm::ShortPause() { QThread::msleep(kShortPauseMs); }

void TMainForm::SetDateBar(const std::string& text) { PaintNow(dateBar_, ToQt(text)); }
void TMainForm::SetTickerBar(const std::string& text) { PaintNow(tickerBar_, ToQt(text)); }
void TMainForm::SetNewsBar(const std::string& text) { PaintNow(newsBar_, ToQt(text)); }
int TMainForm::TickerBarWidth() { return tickerBar_->width(); }

void TMainForm::ShowStatusHint(const QString& hint) {
  // A highlighted menu item shows its hint (or nothing); once the menus are
  // gone the latest status message comes back.
  if (!hint.isEmpty() || QApplication::activePopupWidget()) {
    PaintNow(statusBar_, hint);
  } else {
    // Before the first status message there is nothing to restore, so the bar's starting text is
    // used again.
    PaintNow(statusBar_, statusMessage_.isEmpty() ? QStringLiteral("Status bar") : statusMessage_);
  }
}

// Host: messages, sounds, windows, clock -----------------------------------------

void TMainForm::ShowInformation(const std::string& text, const std::string& caption) {
  // The dialogs take the caption first, the host interface the text first.
  dialogs_->Information(ToQt(caption), ToQt(text));
}

void TMainForm::ShowGameResult(const std::string& text) { ShowInformation(text, kGameOverCaption); }

void TMainForm::ShowError(const std::string& text) { dialogs_->Error(MessageToQt(text)); }

bool TMainForm::Confirm(const std::string& question) { return dialogs_->Confirm(ToQt(question)); }
bool TMainForm::Confirm(const QString& question) { return dialogs_->Confirm(question); }

void TMainForm::Beep() { QApplication::beep(); }

void TMainForm::PlayTune(int tune) {
  if (setup_.openSound) tones_.PlayTune(tune);
}

// A snapshot in order of creation. Windows already closing are left out, so a search by title
// cannot find one that is about to go, and Single opens a new one instead.
QList<TChildForm*> TMainForm::ChildForms() const {
  QList<TChildForm*> forms;
  if (!mdi_) return forms;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    auto* form = qobject_cast<TChildForm*>(sub->widget());
    if (form && !form->IsClosing()) forms << form;
  }
  return forms;
}

void TMainForm::BroadcastToWindows(int code) {
  if (code == kAutoSavePromptCode) {
    AutoSavePrompt();
    return;
  }
  // Within a day step every record that changes says so: the windows take
  // the trade list once, as the step leaves it, as soon as the step is done.
  if (code == kTradeListChangedCode && session_ && session_->context.DayStepRunning) {
    // The flag folds repeats together: three changed records in one day step queue one call, which
    // runs once control is back in the event loop.
    if (!tradeListChangePending_) {
      tradeListChangePending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            // Cleared before the broadcast: should a day step still be running, the call below can
            // queue itself again, where a set flag would drop the change.
            tradeListChangePending_ = false;
            BroadcastToWindows(kTradeListChangedCode);
          },
          Qt::QueuedConnection);
    }
    return;
  }
  // A window may close on a code, or close another; the others still get it.
  QList<QPointer<TChildForm>> forms;
  // A QPointer turns null when its window is deleted, so the loop below can pass over a window
  // that went during an earlier Notify.
  for (TChildForm* form : ChildForms()) forms << form;
  for (const QPointer<TChildForm>& form : forms) {
    if (form) form->Notify(code);
  }
}

void TMainForm::AddCommentary(const std::string& text) {
  // The pointer is null while no commentary window exists; the line is then dropped, not kept for
  // later.
  if (commentary_) commentary_->AddLine(ToQt(text));
}

ClockTime TMainForm::TimeOfDay() {
  if (setup_.clock) return setup_.clock();
  // The last field counts hundredths of a second: 987 ms gives 98.
  const QTime now = QTime::currentTime();
  return ClockTime{now.hour(), now.minute(), now.second(), now.msec() / 10};
}

// Window services ----------------------------------------------------------------

void TMainForm::ShowHelp(int context) {
  if (!help_) {
    // The file is read only when there is no viewer yet. If loading fails, help_ stays null and
    // the next request tries again.
    std::optional<HelpFile> file = HelpFile::Load(helpFile_);
    if (!file) {
      dialogs_->Information(QString(), QStringLiteral("Help file could not be located."));
      return;
    }
    help_ = new THelpForm(this, std::move(*file));
    // Over the window area, clear of the menu bar.
    help_->PlaceIn(QRect(mdi_->mapToGlobal(QPoint(0, 0)), mdi_->size()));
  }
  help_->ShowContext(context);
}

bool TMainForm::SoundEffectsOn() const { return session_->State().Prefs->bSoundEffects != 0; }
bool TMainForm::VisualEffectsOn() const { return session_->State().Prefs->bVisualEffects != 0; }
double TMainForm::RandomFraction() { return session_->context.random.Fraction(); }

// Child windows ------------------------------------------------------------------

TChildForm* TMainForm::FindChild(const QString& title) const {
  // Titles identify windows and must match exactly; of two with the same title the one created
  // first is found.
  for (TChildForm* form : ChildForms()) {
    if (form->windowTitle() == title) return form;
  }
  return nullptr;
}

bool TMainForm::BringWindowToFront(const QString& title) {
  TChildForm* form = FindChild(title);
  if (!form || !form->Frame()) return false;
  QMdiSubWindow* frame = form->Frame();
  // A maximized window is also put back to its normal size, not only a minimized one restored.
  if (frame->isMinimized() || frame->isMaximized()) frame->showNormal();
  mdi_->setActiveSubWindow(frame);
  frame->raise();
  return true;
}

void TMainForm::RequireOpenGame(const QString& title) {
  Beep();
  dialogs_->Information(QString(), title + QStringLiteral(" requires an open game!\n") +
                                       QStringLiteral("Select an option from the \"File\" menu."));
}

void TMainForm::AddChild(TChildForm* form, const QRect& geometry, bool maximizable) {
  QMdiSubWindow* frame = mdi_->addSubWindow(form);
  // Changing the flags hides a widget that is already shown, so this comes before ShowChild.
  if (!maximizable) frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  ShowChild(form, frame, geometry);
}

void TMainForm::AddFixedChild(TChildForm* form, bool minimizable) {
  // CustomizeWindowHint turns off the default decorations, so the frame has just the parts named
  // here and no maximize box.
  Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (minimizable) flags |= Qt::WindowMinimizeButtonHint;
  QMdiSubWindow* frame = mdi_->addSubWindow(form, flags);
  // The frame around the window's own size, and no other size.
  frame->setFixedSize(frame->sizeHint());
  ShowChild(form, frame, CentredGeometry(frame->size()));
}

// The last step of all three ways to add a window. The form gets its frame before it is shown and
// activated, since F1 and BringWindowToFront both ask a form for its frame.
void TMainForm::ShowChild(TChildForm* form, QMdiSubWindow* frame, const QRect& geometry) {
  form->AttachTo(frame);
  frame->setGeometry(geometry);
  frame->show();
  mdi_->setActiveSubWindow(frame);
}

void TMainForm::AddChildAt(TChildForm* form, const QPoint& place, bool fixed) {
  QMdiSubWindow* frame = mdi_->addSubWindow(form);
  frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // Asked for after the flags are set, so that it fits the final frame. For a window that is not
  // fixed it is only the opening size.
  const QSize size = frame->sizeHint();
  if (fixed) frame->setFixedSize(size);
  ShowChild(form, frame, QRect(place, size));
}

QRect TMainForm::CentredGeometry(QSize size) const {
  const QSize area = mdi_->viewport()->size();
  // In an area 800 wide a window of 300 starts at 250. One of 900 would start at -50; the limit of
  // 0 keeps its left edge and title bar in view.
  const QPoint topLeft(std::max(0, (area.width() - size.width()) / 2),
                       std::max(0, (area.height() - size.height()) / 2));
  return QRect(topLeft, size);
}

// The title must be the one the opened window carries; otherwise the search misses it and every
// call opens another.
void TMainForm::Single(const QString& title, const std::function<void()>& open) {
  if (!GameIsOpen()) {
    RequireOpenGame(title);
    return;
  }
  if (!BringWindowToFront(title)) open();
}

// Timers ---------------------------------------------------------------------------

void TMainForm::DayTimerTimer() { ::DayTimerTimer(*session_); }

void TMainForm::NewsTimerTimer() { ::NewsTimerTimer(*session_); }

void TMainForm::TickerTimerTimer() {
  ApplyTickerSpeed();
  ::TickerTimerTimer(*session_);
}

void TMainForm::ApplyTickerSpeed() {
  if (!GameIsOpen()) return;
  const int ms = TickerIntervalMs(session_->State().Timer->enTickerSpeed);
  // Setting the interval restarts a running timer's countdown, so an unchanged value is left
  // alone. With no positive interval the timer ticks on as before, and a later tick picks up a new
  // speed.
  if (ms > 0 && ms != tickerTimer_.interval()) tickerTimer_.setInterval(ms);
}

// Events -----------------------------------------------------------------------------

bool TMainForm::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    // The tip goes to the game's own status label; returning true keeps QMainWindow from handling
    // it as well.
    ShowStatusHint(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

void TMainForm::AfterFirstPaint() {
  setWindowIcon(QIcon(MarketPicture(kWindowIconSize.width(), kWindowIconSize.height(), devicePixelRatioF())));
  FormActivate();
  // Released last, because FormActivate shows the start window, whose picture is one of the two
  // drawn ahead.
  picturesAhead_.reset();
}

void TMainForm::FormActivate() {
  if (!showStart_) return;
  // Cleared before the question, so that the start window is asked for only once.
  showStart_ = false;
  switch (dialogs_->AskStart()) {
    case StartChoice::NewGame: FileNewItemClick(); break;
    case StartChoice::OpenGame: FileOpenItemClick(); break;
    case StartChoice::Cancel: break;
  }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
  // The window icon and the start window wait for the frame's first paint,
  // so that the frame shows without waiting for either to be made.
  if (e->type() == QEvent::Paint && !painted_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      // Set at once, so later paints queue nothing more. The queued call lets this paint finish
      // first, and the event itself still goes on to its widget.
      painted_ = true;
      QMetaObject::invokeMethod(this, &TMainForm::AfterFirstPaint, Qt::QueuedConnection);
    }
  }
  if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
    // The child window that holds the focused control, or whose frame it is.
    for (QObject* o = watched; o && o != this; o = o->parent()) {
      // Walks up from the widget that got the key: from a button through its parents to the form.
      // A frame stands for the form inside it. The test on window() passes over forms that are not
      // inside this main window.
      QObject* candidate = o;
      if (auto* frame = qobject_cast<QMdiSubWindow*>(o)) candidate = frame->widget();
      auto* form = qobject_cast<TChildForm*>(candidate);
      if (form && form->Frame() && form->window() == this) {
        ShowHelp(form->HelpContext());
        return true;
      }
    }
    // With no child window open, F1 in the frame opens the contents, as the
    // help-on-current-topic command does.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this && ChildForms().isEmpty()) {
      ShowHelp(kHelpContents);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

void TMainForm::closeEvent(QCloseEvent* e) {
  // A further close event after an accepted one asks nothing again.
  if (closing_) {
    e->accept();
    return;
  }
  // FormClose: offer to save, say goodbye, close the sound output. A save
  // the player asked for that did not happen keeps the window and the game.
  if (GameIsOpen() && !SaveBeforeLeaving()) {
    e->ignore();
    return;
  }
  SetStatusText("Bye, bye.");
  tones_.Close();
  closing_ = true;
  e->accept();
}

void TMainForm::AutoSavePrompt() {
  // Reached by a broadcast code that is not passed on to the windows. The save asks for a file
  // name if the game has none yet.
  if (AskAutoSave(*this)) FileSaveItemClick();
}
