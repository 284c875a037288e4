/*
 * Decides from a few figures whether the game must end, and if so closes it in front of the
 * player. The figures are copied out of the state, turned into messages, and an empty list means
 * play goes on. The result text has to be made while the ended game is still the session's current
 * one.
 */
#include "game/game_over.h"

#include "game/game_session.h"
#include "game/progress_recording.h"
#include "game/progress_returns.h"

std::vector<std::string> GameOverMessages(const GameOverFigures& f) {
  // Each rule is tested by itself, so one check can give several messages: 210 losing against 5
  // profitable trades differ by 205, and with 5 years played that makes two.
  std::vector<std::string> messages;
  // The difference is taken as a 16-bit count, as the counters are.
  if (static_cast<std::int16_t>(f.iLosingTrades - f.iProfitableTrades) > 200)
    messages.emplace_back(
        "You've made more than 200 more losing trades\n"
        "than profitable trades. Time to start a new game!");
  // Strictly below: a loss of exactly 100000 does not end the game.
  if (f.dCapGains < -100000)
    messages.emplace_back(
        "You're capital gains is more than a hundred\n"
        "thousand in the hole. Time to start a new game!");
  if (f.iYearsPlayed >= 5)
    messages.emplace_back(
        "You've been trading for more than 5 years. That's\n"
        "enough for one game. Time to start a new game!");
  if (f.dAvailCash < -30000) messages.emplace_back("You're more than 30 grand in the hole.\nTime to start a new game!");
  return messages;
}

namespace {
GameOverFigures FiguresOf(const GameState& state) {
  const PersonalInfoC& player = *state.PersonalInfo;
  return GameOverFigures{player.iLosingTrades, player.iProfitableTrades, player.dCapGains, player.dAvailCash,
                         state.Timer->iYearsPlayed};
}
}  // namespace

std::string GameResultText(const GameState& state) {
  // Today's row is recorded on a copy, so asking for the result leaves the game's own history
  // unchanged.
  ProgressHistoryC history = *state.History;
  history.Record(TodaysProgress(state));
  return GameReturnsText(history.Days);
}

bool GameOverCheck(GameSession& session) {
  const std::vector<std::string> messages = GameOverMessages(FiguresOf(session.State()));
  if (messages.empty()) return false;
  HostInterface& host = session.context.host;
  for (const std::string& message : messages) host.ShowInformation(message, kGameOverCaption);
  // Must come before EndGame, after which State() returns the fresh, empty game.
  host.ShowGameResult(GameResultText(session.State()));
  session.EndGame();
  host.SetStatusText(kGameClosedStatus);
  host.SetDateBar(kNoGameDateText);
  return true;
}
