#include "game_start.h"

#include <ostream>

#include "game/game_session.h"
#include "game/new_game.h"
#include "game/saved_game.h"

namespace {

// Two decimal digits at text[at], at most `highest`.
std::optional<int> TwoDigits(const std::string& text, std::size_t at, int highest) {
  const char a = text[at];
  const char b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  const int value = (a - '0') * 10 + (b - '0');
  if (value > highest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ClockTime> ParseClockTime(const std::string& text) {
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto hours = TwoDigits(text, 0, 23);
  const auto minutes = TwoDigits(text, 3, 59);
  const auto seconds = TwoDigits(text, 6, 59);
  const auto hundredths = TwoDigits(text, 9, 99);
  if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
  return ClockTime{*hours, *minutes, *seconds, *hundredths};
}

std::string ClockTimeText(const ClockTime& time) {
  // Digit by digit: observe writes the clock on every call, where a
  // formatted print would cost it some thousands of instructions.
  std::string text = "00:00:00.00";
  const int parts[] = {time.hours, time.minutes, time.seconds, time.hundredths};
  for (std::size_t i = 0; i < 4; ++i) {
    text[i * 3] = static_cast<char>('0' + parts[i] / 10 % 10);
    text[i * 3 + 1] = static_cast<char>('0' + parts[i] % 10);
  }
  return text;
}

StartWord TakeStartWord(const SubcommandArgs& args, std::size_t& i, GameStart& start, const char* command,
                        std::ostream& err) {
  const std::string& word = args[i];
  if (word.rfind("--", 0) != 0) {
    if (!start.gameFile.empty()) {
      err << command << ": one saved game at a time ('" << word << "')\n";
      return StartWord::Bad;
    }
    start.gameFile = word;
    return StartWord::Taken;
  }
  if (word != "--company-file" && word != "--clock") return StartWord::Other;
  if (i + 1 >= args.size()) {
    err << command << ": '" << word << "' needs a value\n";
    return StartWord::Bad;
  }
  const std::string& value = args[++i];
  if (word == "--company-file") {
    start.companyFile = value;
    return StartWord::Taken;
  }
  start.clock = ParseClockTime(value);
  if (!start.clock) {
    err << command << ": --clock needs a time of day HH:MM:SS.CC, e.g. 09:30:00.00\n";
    return StartWord::Bad;
  }
  return StartWord::Taken;
}

bool StartGame(GameSession& session, const GameStart& start, const char* command, std::ostream& err) {
  if (!start.companyFile.empty()) {
    // As File > New and `new` do: the game the program started with is
    // replaced before the file is read, so the same clock starts the same game.
    session.ReplaceGame();
    return NewGame(session, start.companyFile);
  }
  std::string error;
  if (!LoadGame(session, start.gameFile, error)) {
    err << command << ": " << error << "\n";
    return false;
  }
  if (!session.GameIsOpen()) {
    err << command << ": " << start.gameFile << " holds no open game\n";
    return false;
  }
  return true;
}
