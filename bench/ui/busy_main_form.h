#pragma once
// The main window offscreen with a game of the shipped market of 80 companies
// and a scripted player's 200 trade records, half of them positions and half
// orders waiting for a fill; its message boxes show nothing, and its effects
// and tunes are off.
#include <QString>
#include <functional>
#include <memory>

#include "game/game_state.h"
#include "ui/main_form.h"

class BusyMainForm {
 public:
  static constexpr int kRecords = 200;

  // companies: the market cut to its first so many (0: all of it); clock:
  // the main window's clock (none: the system's).
  explicit BusyMainForm(std::size_t companies = 0, std::function<ClockTime()> clock = {});
  ~BusyMainForm();

  TMainForm& Form() { return *form_; }
  GameState& State() { return form_->Session().State(); }
  // Triggers the menu item with the caption.
  void Choose(const QString& caption);
  // Every close one eighth up or down, as after a trading day.
  void MoveMarket(bool up);

 private:
  std::unique_ptr<PlayerDialogs> dialogs_;
  std::unique_ptr<TMainForm> form_;
};
