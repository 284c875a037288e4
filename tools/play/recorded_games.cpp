/*
 * Plays a fixed list of games from fixed start clocks and reduces each to digests, so that a later
 * run can be compared with a stored recording. PlayRecordedGame collects the printed lines and the
 * saved bytes, WriteRecording stores their digests, and CompareWithRecording reads them back.
 * Writer and reader share one layout and have to change together: format line, comment line, line
 * count and digests, saved size and block digests.
 */
#include "recorded_games.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "game/game_session.h"
#include "game/new_game.h"
#include "game/saved_game.h"
#include "play_host.h"
#include "play_runner.h"
#include "scripted_player.h"

namespace {

// Longer than any game: five years of trading end it first.
constexpr std::int64_t kSixYearsMs = 6LL * 270 * 30 * 1000;
constexpr const char* kFormatLine = "taviro recorded game 1";

// 64-bit FNV-1a.
std::uint64_t Digest(const std::uint8_t* data, std::size_t size) {
  // The exclusive or comes before the multiplication; swapping them, or changing a constant, would
  // make every stored digest differ. Empty input gives the starting value.
  std::uint64_t h = 14695981039346656037ULL;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 1099511628211ULL;
  }
  return h;
}

std::uint64_t Digest(const std::string& text) {
  return Digest(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Hex(std::uint64_t value) {
  // Sixteen digits and the terminating zero. Padding gives 255 as 00000000000000ff, so equal
  // values have equal texts.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The last block may be shorter: two full blocks and 10 bytes give three digests, the third over
// those 10 bytes. Empty input gives none.
std::vector<std::string> BlockDigests(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> digests;
  for (std::size_t at = 0; at < bytes.size(); at += kRecordingBlock) {
    const std::size_t size = std::min(kRecordingBlock, bytes.size() - at);
    digests.push_back(Hex(Digest(bytes.data() + at, size)));
  }
  return digests;
}

}  // namespace

const std::vector<RecordedGame>& RecordedGames() {
  static const std::vector<RecordedGame> games = {
      {"records-200-clock-0930", 200, ClockTime{9, 30, 0, 0}},
      {"records-200-clock-1445", 200, ClockTime{14, 45, 30, 50}},
      {"records-1000-clock-0930", 1000, ClockTime{9, 30, 0, 0}},
      {"records-1000-clock-1445", 1000, ClockTime{14, 45, 30, 50}},
  };
  return games;
}

// If NewGame fails, the result has no lines and no saved bytes. The saved bytes are filled by the
// game-over hook alone, so they also stay empty if the game does not end within the span.
PlayedGame PlayRecordedGame(const RecordedGame& game, const std::string& marketPath) {
  std::ostringstream out;
  PlayHost host(out, game.clock);
  GameSession session(host);
  PlayedGame played;
  if (!NewGame(session, marketPath)) return played;
  // The records are topped up before the first tick and again at each month's end through the hook
  // below.
  TopUpTradeRecords(session.State(), game.records);
  std::string error;
  host.onGameOver = [&] { SavedGameBytes(session.State(), host, played.saved, error); };
  const MonthEndHook topUp = [&](GameSession& s) { TopUpTradeRecords(s.State(), game.records); };
  PlayGame(session, host, kSixYearsMs, out, topUp);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) played.lines.push_back(line);
  return played;
}

void WriteRecording(std::ostream& out, const RecordedGame& game, const PlayedGame& played) {
  out << kFormatLine << "\n";
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d.%02d", game.clock.hours, game.clock.minutes, game.clock.seconds,
                game.clock.hundredths);
  // The reader skips this line unread, so it must remain exactly one line.
  out << "# " << game.records << " records, start clock " << clock << "\n";
  out << "lines " << played.lines.size() << "\n";
  for (const std::string& line : played.lines) out << Hex(Digest(line)) << "\n";
  out << "saved " << played.saved.size() << "\n";
  for (const std::string& digest : BlockDigests(played.saved)) out << digest << "\n";
}

// Returns an empty text when the game matches. A malformed recording returns at once with its own
// message; differences are gathered in the report.
std::string CompareWithRecording(std::istream& in, const PlayedGame& played) {
  std::string format;
  std::getline(in, format);
  if (format != kFormatLine) return "not a recording: \"" + format + "\"";
  std::string comment;
  std::getline(in, comment);

  std::string word;
  std::size_t lineCount = 0;
  if (!(in >> word >> lineCount) || word != "lines") return "the recording has no line count";
  std::ostringstream report;
  bool linesDiffer = false;
  for (std::size_t i = 0; i < lineCount; ++i) {
    std::string digest;
    if (!(in >> digest)) return "the recording ends inside its lines";
    // Only the first differing line is reported, but the remaining digests must still be read to
    // bring the stream to the "saved" part.
    if (linesDiffer) continue;
    if (i >= played.lines.size()) {
      report << "the game printed " << played.lines.size() << " lines, the recording has " << lineCount << "; ";
      linesDiffer = true;
    } else if (digest != Hex(Digest(played.lines[i]))) {
      report << "line " << i + 1 << " differs: \"" << played.lines[i] << "\"; ";
      linesDiffer = true;
    }
  }
  if (!linesDiffer && played.lines.size() > lineCount)
    report << "the game printed " << played.lines.size() << " lines, the recording has " << lineCount << "; line "
           << lineCount + 1 << " is new: \"" << played.lines[lineCount] << "\"; ";

  std::size_t savedSize = 0;
  if (!(in >> word >> savedSize) || word != "saved") return "the recording has no saved game";
  const std::vector<std::string> blocks = BlockDigests(played.saved);
  // Rounds up as BlockDigests does, so a partial last block counts. It uses the recorded size,
  // because that tells how many digests follow.
  const std::size_t blockCount = (savedSize + kRecordingBlock - 1) / kRecordingBlock;
  if (savedSize != played.saved.size())
    report << "the saved game has " << played.saved.size() << " bytes, the recording " << savedSize << "; ";
  for (std::size_t i = 0; i < blockCount; ++i) {
    std::string digest;
    if (!(in >> digest)) return "the recording ends inside its saved game";
    // A block the played game lacks counts as different. The first difference ends the search,
    // since no later part of the stream is needed.
    if (i >= blocks.size() || digest != blocks[i]) {
      report << "the saved game differs in bytes " << i * kRecordingBlock << " to " << (i + 1) * kRecordingBlock - 1
             << "; ";
      break;
    }
  }
  return report.str();
}
