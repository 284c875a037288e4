#pragma once
// The base of every child window inside the main window's MDI area: reacts to
// the notification codes, opens its help topic, plays the move, resize and
// close tunes after its creation events, and wipes itself as it closes.
#include <QPointer>
#include <QWidget>
#include <limits>

#include "game/game_session.h"
#include "ui/frame/window_services.h"

#include <QMdiSubWindow>

inline constexpr int kHelpRequestCode = 1137;

// How many move and resize events a window takes silently after its creation.
struct CreationEventSkip {
  int moves = 0;
  int resizes = 0;
  // One count for moves and resizes together, up to `moves`.
  bool shared = false;
};

// Resizes a window of fixed size takes silently: all of them, as only its
// creation and minimizing resize it.
inline constexpr int kAllResizes = std::numeric_limits<int>::max();

class TChildForm : public QWidget {
  Q_OBJECT
 public:
  TChildForm(WindowServices& services, const QString& caption, int helpContext,
             CreationEventSkip skip, bool closeWipe);
  ~TChildForm() override;

  int HelpContext() const { return helpContext_; }
  bool IsClosing() const { return closing_; }

  // A notification code from the main window.
  void Notify(int code);
  // Called by the main window once the form sits in its sub-window.
  void AttachTo(QMdiSubWindow* frame);
  QMdiSubWindow* Frame() const { return frame_; }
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
  void CountMoveOrResize(bool isMove);

  int helpContext_;
  CreationEventSkip skip_;
  bool closeWipe_;
  int moveCount_ = 0;
  int resizeCount_ = 0;
  bool closing_ = false;
  bool closeTune_ = true;
  QPointer<QMdiSubWindow> frame_;
};
