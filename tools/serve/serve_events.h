#pragma once
// The events of an `advance` answer: what the day steps did, each with the
// game date and the available cash it left, so that a bot can follow every
// fill and every movement of its cash without asking.
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "json/json_writer.h"

class GameState;

class ServeEvents {
 public:
  // Starts a request: no events yet, the cash as it stands now.
  void Begin(const GameState* state);
  void Report(const GameEvent& event, const GameState& state);
  // The game-over check ended the game, with this message.
  void GameOver(const std::string& reason, const GameState& state);
  const std::vector<std::string>& Events() const { return events_; }

 private:
  // The event's own element.
  void Write(const GameEvent& event, const GameState& state);
  // The members every event has: its kind, the date, the cash it left and
  // what it moved the cash by.
  void Common(JsonWriter& w, const char* kind, const GameState& state);

  std::vector<std::string> events_;
  double cash_ = 0.0;
  std::uint8_t rating_ = 0;
  bool gameOverTold_ = false;
};
