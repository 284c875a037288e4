#pragma once
// What the window benchmarks share: window services that show and play
// nothing, and one new game of the shipped market of 80 companies.
#include <memory>
#include <stdexcept>
#include <string>

#include "game/game_session.h"
#include "game/new_game.h"
#include "headless/quiet_host.h"
#include "ui/frame/window_services.h"

class SilentServices : public WindowServices {
 public:
  void ShowHelp(int) override {}
  void PlayTune(int) override {}
  void Beep() override {}
  bool SoundEffectsOn() const override { return false; }
  bool VisualEffectsOn() const override { return false; }
  double RandomFraction() override { return 0.5; }
  bool Confirm(const QString&) override { return false; }
  void ShowInformation(const QString&) override {}
  void OpenCorporateStatement(CompanyC&) override {}
  void OpenCompositeIndexWindow() override {}
  void OpenClosingWindow(std::uint64_t, bool) override {}
  void OpenBuyStockWindow(CompanyC&) override {}
  void OpenSellStockWindow(std::uint64_t) override {}
};

struct LargeGame {
  QuietHost host;
  GameSession session{host};
  SilentServices services;
  LargeGame() {
    const std::string market = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/large.cos";
    if (!NewGame(session, market)) throw std::runtime_error("no market at " + market);
  }
  GameState& State() { return session.State(); }
};

// The one game every benchmark of the program shares.
inline LargeGame& Game() {
  static LargeGame game;
  return game;
}
