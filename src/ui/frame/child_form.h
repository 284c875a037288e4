#pragma once
// The base of every child window inside the main window's MDI area: reacts to
// the notification codes, opens its help topic, plays the move, resize and
// close tunes once it is on the screen, and wipes itself as it closes.
#include <QPointer>
#include <QWidget>
#include <limits>

#include "game/game_session.h"
#include "ui/frame/window_services.h"

#include <QMdiSubWindow>

inline constexpr int kHelpRequestCode = 1137;

// Which move and resize events of a window sound. The numbers say how many
// of each its creation brings; the window does not count them, as Qt brings
// a number of its own while placing a window: it takes every event before it
// is first shown as its creation, silently, and plays the tune of each later
// one. A count of kAllEvents (kAllResizes) keeps that kind silent for good; a
// resize count of 0 means the creation's resize sounds too, once, as the
// window is first shown.
struct CreationEventSkip {
  int moves = 0;
  int resizes = 0;
  // One count for moves and resizes together, up to `moves`.
  bool shared = false;
};

// Events of a kind a window never plays a tune for.
inline constexpr int kAllEvents = std::numeric_limits<int>::max();
// Resizes a window of fixed size takes silently: all of them, as only its
// creation and minimizing resize it.
inline constexpr int kAllResizes = kAllEvents;

class TChildForm : public QWidget {
  Q_OBJECT
 public:
  // The window takes its whole creation silently (but for a creation resize
  // that sounds), so that the player's first move or resize plays its tune
  // (unless the skip keeps that kind silent).
  TChildForm(WindowServices& services, const QString& caption, int helpContext, CreationEventSkip skip, bool closeWipe);
  ~TChildForm() override;

  int HelpContext() const { return helpContext_; }
  bool IsClosing() const { return closing_; }

  // A notification code from the main window.
  void Notify(int code);
  // Called by the main window once the form sits in its sub-window.
  void AttachTo(QMdiSubWindow* frame);
  QMdiSubWindow* Frame() const { return frame_; }
  // Whether an event filter's object is the form's sub-window. It compares
  // untyped pointers, so it holds while the sub-window is being destroyed and
  // is no longer a QMdiSubWindow.
  bool IsFrame(const QObject* watched) const { return watched && watched == frameObject_.data(); }
  // Closes the window with its close effects.
  void CloseWindow();
  // Whether the window moves something at idle moments; while one does, the
  // idle moments keep coming at their pace when nothing else happens.
  virtual bool AnimatesWhenIdle() const { return false; }

 protected:
  // Codes other than close and help.
  virtual void OnNotify(int code) { (void)code; }
  // Runs once as the window closes, before it is destroyed.
  virtual void OnClosing() {}
  // Runs once the window sits in its sub-window.
  virtual void OnAttached() {}
  // Windows whose own buttons sound as they close play no close tune.
  void SetCloseTune(bool on) { closeTune_ = on; }

  WindowServices& services_;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The tune for a move or resize after the window's creation, if it plays one.
  void PlayMoveOrResizeTune(bool isMove);

  int helpContext_;
  bool playsMoveTune_;
  bool playsResizeTune_;
  bool creationResizeSounds_;
  bool closeWipe_;
  // Set by the sub-window's first show, which follows the move and resize
  // events of its placing.
  bool shown_ = false;
  bool closing_ = false;
  bool closeTune_ = true;
  QPointer<QMdiSubWindow> frame_;
  QPointer<QObject> frameObject_;  // the same sub-window, untyped
};
