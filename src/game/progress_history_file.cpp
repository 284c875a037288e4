/*
 * Turns a game's daily progress rows into the bytes of a file beside the saved game, and back.
 * HistoryBytes and ParseHistory walk the same layout and share one table of figures, so a change
 * to the order on one side must be matched on the other. Reading needs the game state loaded
 * first, since it ends by cutting the rows at the game's day and recording that day's row from the
 * state, whether or not the file could be used.
 */
#include "game/progress_history_file.h"

#include <cmath>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "game/game_state.h"
#include "game/progress_recording.h"

namespace {

constexpr const char* kHistoryMark = "Taviro history";
constexpr std::size_t kHistoryMarkCapacity = 15;
constexpr std::uint8_t kHistoryVersion = 1;
constexpr std::size_t kFiguresPerDay = 8;
// Six bytes of date and eight doubles: 6 + 8 * 8 = 70 bytes a row.
constexpr std::size_t kDayRecordSize = 2 + 1 + 2 + 1 + 8 * kFiguresPerDay;
constexpr const char* kGameExtension = ".gam";

// The figures of a row in file order.
constexpr double ProgressDay::*kFigures[kFiguresPerDay] = {
    &ProgressDay::netWorth, &ProgressDay::cash,         &ProgressDay::stockValue, &ProgressDay::optionValue,
    &ProgressDay::loans,    &ProgressDay::capitalGains, &ProgressDay::indexLevel, &ProgressDay::stockAverage,
};

}  // namespace

std::string HistoryPathFor(const std::string& gamePath) {
  const std::size_t n = std::char_traits<char>::length(kGameExtension);
  // The match is case-sensitive and needs something before the extension: "a.gam" gives
  // "a.history", while "a.GAM" gives "a.GAM.history".
  const bool hasExtension = gamePath.size() > n && gamePath.compare(gamePath.size() - n, n, kGameExtension) == 0;
  return (hasExtension ? gamePath.substr(0, gamePath.size() - n) : gamePath) + ".history";
}

std::vector<std::uint8_t> HistoryBytes(const ProgressHistoryC& history) {
  BinaryWriter out;
  out.Reserve(kHistoryMarkCapacity + 1 + 1 + 4 + history.Days.size() * kDayRecordSize);
  out.Text(kHistoryMark, kHistoryMarkCapacity);
  out.U8(kHistoryVersion);
  out.I32(static_cast<std::int32_t>(history.Days.size()));
  for (const ProgressDay& day : history.Days) {
    out.I16(day.date.iYear);
    out.U8(day.date.bMonth);
    out.I16(day.date.iDay);
    out.U8(day.date.bDayOfWeek);
    for (const auto figure : kFigures) out.F64(day.*figure);
  }
  return out.TakeData();
}

bool ParseHistory(const std::vector<std::uint8_t>& bytes, ProgressHistoryC& history) {
  BinaryReader in(bytes);
  if (in.Text(kHistoryMarkCapacity) != kHistoryMark || in.U8() != kHistoryVersion) return false;
  const std::int32_t count = in.I32();
  // The sign is checked before the cast, which would turn -1 into a huge size. The length must fit
  // exactly, so 3 rows need 210 bytes left, and the reserve below stays in proportion to the file.
  if (!in.Ok() || count < 0 || in.Remaining() != static_cast<std::size_t>(count) * kDayRecordSize) return false;
  // Rows gather in a local history, so a false return at a later row leaves the caller's history
  // as it was.
  ProgressHistoryC read;
  read.Days.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const int year = in.I16();
    const int month = in.U8();
    const int dayOfMonth = in.I16();
    const int dayOfWeek = in.U8();
    ProgressDay day;
    day.date.iYear = static_cast<std::int16_t>(year);
    day.date.bMonth = static_cast<std::uint8_t>(month);
    day.date.iDay = static_cast<std::int16_t>(dayOfMonth);
    day.date.bDayOfWeek = static_cast<std::uint8_t>(dayOfWeek);
    if (!day.date.IsValid()) return false;
    day.date.RefreshText();
    if (!read.Days.empty() && !day.date.IsLaterThan(read.Days.back().date)) return false;
    for (const auto figure : kFigures) {
      day.*figure = in.F64();
      if (!std::isfinite(day.*figure)) return false;
    }
    read.Days.push_back(day);
  }
  if (!in.Ok()) return false;
  history = std::move(read);
  return true;
}

bool WriteHistoryBeside(const std::string& gamePath, const ProgressHistoryC& history, std::string& error) {
  return WriteFileAtomically(HistoryPathFor(gamePath), HistoryBytes(history), error);
}

void ReadHistoryBeside(const std::string& gamePath, GameState& state) {
  ProgressHistoryC& history = *state.History;
  std::vector<std::uint8_t> bytes;
  std::string error;
  // A failed parse leaves the old rows in place, so they are cleared here.
  if (!ReadWholeFile(HistoryPathFor(gamePath), bytes, error) || !ParseHistory(bytes, history)) history.Days.clear();
  history.DropDaysAfter(state.Timer->Today);
  RecordProgress(state);
}
