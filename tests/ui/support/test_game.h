#pragma once
// A main window with a game of a small test market open, for the tests of
// the windows that need a game.
#include <QAction>
#include <QTemporaryDir>

#include "player_input.h"
#include "scripted_dialogs.h"
#include "test_main_form.h"

class TestGame {
 public:
  TestGame();

  GameState& State() { return form.Session().State(); }
  // Shows the main window and waits until it is active, so that fields can
  // take and lose the focus.
  bool ShowActive();

  // Chooses the menu item and returns the child window with the title.
  template <typename Form>
  Form* Open(const QString& menuItem, const QString& title) {
    form.MenuAction(menuItem)->trigger();
    return qobject_cast<Form*>(form.FindChild(title));
  }

  ScriptedDialogs dialogs;
  TestMainForm form;

 private:
  QTemporaryDir dir_;
};

// A window opened from the menu of a test game, and its controls.
template <typename Form>
struct OpenedWindow : Controls {
  Form* form;
  OpenedWindow(TestGame& game, const QString& menuItem, const QString& title)
      : Controls{game.Open<Form>(menuItem, title)}, form(qobject_cast<Form*>(window)) {}
};
