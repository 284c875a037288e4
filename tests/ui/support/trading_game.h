#pragma once
// A small game for the trading window tests: two companies, a Wednesday
// with no holidays, a recording host and fake window services, and an MDI
// area to show the windows in.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "fake_services.h"
#include "game/game_session.h"
#include "support/recording_host.h"
#include "ui/frame/child_form.h"

// Puts the form in a sub-window of the area and shows both, the area active.
inline void ShowInArea(QMdiArea& area, TChildForm* form) {
  QMdiSubWindow* frame = area.addSubWindow(form);
  form->AttachTo(frame);
  frame->resize(frame->sizeHint());
  area.resize(900, 700);
  area.show();
  frame->show();
  area.activateWindow();
  // Activation only settles the window; the tests check focus where they need it.
  static_cast<void>(QTest::qWaitForWindowActive(&area));
}

class TradingGame {
 public:
  TradingGame();

  GameState& State() { return session.State(); }
  CompanyC& Company(int index) { return *State().Companies[static_cast<std::size_t>(index)]; }
  // A filled stock position of the first company, appended to the trade list.
  TradeRecordC& AddPosition(std::int32_t shares, double price, double commission);
  // An unfilled buy order of the first company.
  TradeRecordC& AddBuyOrder(std::int32_t shares, double price);

  // Puts the form in a sub-window of the area and shows both.
  template <class Form>
  Form* Show(Form* form) {
    ShowInArea(area, form);
    return form;
  }

  RecordingHost host;
  GameSession session{host};
  FakeServices services;
  QMdiArea area;
};

class QLineEdit;
// The player's keys on a field: select what it holds, delete it and type
// the text, and leave the field with Tab.
void TypeInto(QLineEdit* field, const QString& text);
void LeaveField(QLineEdit* field);
