/*
 * Routes notification codes to a child window and watches its sub-window's events to sound tunes
 * and run the closing steps. AttachTo installs the form as the sub-window's event filter, so
 * nothing sounds before that. The first Show ends the silent creation phase, and a Close sets
 * closing_, after which codes and sub-window events are ignored.
 */
#include "ui/frame/child_form.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include "ui/frame/button_effects.h"
#include "ui/frame/tunes.h"

// With a shared count the moves value decides for resizes too, so moves of kAllEvents silences
// both kinds whatever resizes says.
TChildForm::TChildForm(WindowServices& services, const QString& caption, int helpContext, CreationEventSkip skip,
                       bool closeWipe)
    : services_(services),
      helpContext_(helpContext),
      playsMoveTune_(skip.moves != kAllEvents),
      playsResizeTune_(skip.shared ? skip.moves != kAllEvents : skip.resizes != kAllEvents),
      creationResizeSounds_(!skip.shared && skip.resizes == 0),
      closeWipe_(closeWipe) {
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  // The frame's 13-pixel font from the start, so that a window measures its
  // texts in the font it shows them in.
  QFont windowFont = font();
  windowFont.setPixelSize(13);
  setFont(windowFont);
}

TChildForm::~TChildForm() = default;

void TChildForm::Notify(int code) {
  if (closing_) return;
  if (code == kCloseAllWindowsCode) {
    CloseWindow();
  } else if (code == kHelpRequestCode) {
    services_.ShowHelp(helpContext_);
  } else {
    OnNotify(code);
  }
}

void TChildForm::AttachTo(QMdiSubWindow* frame) {
  frame_ = frame;
  frameObject_ = frame;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->installEventFilter(this);
  OnAttached();
}

void TChildForm::CloseWindow() {
  // Closing through the sub-window sends the Close event that eventFilter handles; closing only
  // the form would skip the tune and the wipe.
  if (frame_) {
    frame_->close();
  } else {
    close();
  }
}

void TChildForm::PlayMoveOrResizeTune(bool isMove) {
  if (!shown_ || !(isMove ? playsMoveTune_ : playsResizeTune_)) return;
  services_.PlayTuneIfSoundsOn(isMove ? kMoveTune : kResizeTune);
}

bool TChildForm::eventFilter(QObject* watched, QEvent* event) {
  if (IsFrame(watched) && !closing_) {
    switch (event->type()) {
      case QEvent::Show:
        if (!shown_ && creationResizeSounds_) services_.PlayTuneIfSoundsOn(kResizeTune);
        shown_ = true;
        break;
      case QEvent::Move: PlayMoveOrResizeTune(true); break;
      case QEvent::Resize: PlayMoveOrResizeTune(false); break;
      case QEvent::Close:
        // Set before the tune, wipe and OnClosing, so that events these steps bring to the
        // sub-window are not handled again.
        closing_ = true;
        if (closeTune_) services_.PlayTuneIfSoundsOn(kCloseTune);
        if (closeWipe_ && services_.VisualEffectsOn()) {
          CloseWipe(this, [this] { return services_.RandomFraction(); });
        }
        OnClosing();
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}
