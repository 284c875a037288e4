#pragma once
// One game served over the JSON-lines protocol: every request line gets one
// answer line. The game stands still between requests; `advance` runs its
// timers on the virtual clock of `taviro-tool play`.
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "game/game_session.h"
#include "headless/game_start.h"
#include "headless/virtual_timers.h"
#include "json/json_reader.h"
#include "json/json_writer.h"
#include "serve_fields.h"
#include "serve_host.h"

// The version of the protocol, which the first answer and `version` give.
inline constexpr int kProtocolVersion = 2;

// The most an advance may ask for at once: more than a whole game.
inline constexpr std::int64_t kMostAdvanceDays = 10000;
inline constexpr std::int64_t kMostAdvanceSeconds = 1000000;
// A game day starts within 80 seconds of the virtual clock at the longest
// day the preferences offer; an advance by days stops after twice that per
// day asked for, so that a saved game with a day length no preference
// gives (one that a day may never reach) cannot keep it running.
inline constexpr std::int64_t kMostMsPerAdvancedDay = 160000;

class ServeSession {
 public:
  explicit ServeSession(ClockTime start);

  // Opens the saved game or starts the new one; false, with the reason
  // printed, when no game is open.
  bool Start(const GameStart& start, std::ostream& err);
  // The answer to one request line, as one line of JSON without its end;
  // it stays valid until the next request.
  std::string_view Answer(std::string_view line);
  // The answer to a line longer than the protocol allows.
  std::string TooLongAnswer();
  // A quit has been answered.
  bool Quitting() const { return quitting_; }
  // The game served, for a caller that drives serve in its own process and
  // looks at the game beside the answers.
  const GameSession& Session() const { return session_; }

 private:
  void Run(const RequestFields& fields, JsonWriter& w);
  void Advance(const RequestFields& fields, JsonWriter& w);
  void Save(const RequestFields& fields, JsonWriter& w);
  void AutoSave();
  // "ok", then the version on the first answer and the request's tag.
  void WriteOpening(JsonWriter& w, bool ok);
  // Keeps the request's "tag", as JSON, for its answer.
  void CopyTag(const rapidjson::Value& request);

  ServeHost host_;
  GameSession session_;
  VirtualTimers timers_;
  std::chrono::steady_clock::time_point served_ = std::chrono::steady_clock::now();
  std::string gameFile_;  // the file the game was opened from or last saved to
  bool gameOver_ = false;
  bool quitting_ = false;
  bool versionTold_ = false;        // the first answer, which carries the version, has been given
  std::string tag_;                 // the request's "tag" as JSON; empty when it has none
  JsonDocument request_;            // the request read, kept between requests for its room
  rapidjson::StringBuffer answer_;  // kept between requests, so that its room is reused
  rapidjson::StringBuffer final_;   // the day line and summary, as JSON, of the game as its end found it
};

// The longest request line read; a longer one is answered with an error.
inline constexpr std::size_t kMostRequestBytes = 65536;

// Answers every line of `in` on `out` until a quit or the end of the input.
void ServeLines(ServeSession& session, std::istream& in, std::ostream& out);
