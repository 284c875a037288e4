#pragma once
// Saved games (.gam): an identification header, then the whole game state
// section by section in a fixed order, with no lengths and no checksum.
// Saving builds the file in memory and replaces the target in one step;
// loading reads the whole file and parses it into the session's fresh game
// state, which is discarded again unless every section has been read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_fields.h"

class GameSession;
class GameState;
class HostInterface;
struct GameContext;

inline constexpr std::size_t kGameIdCapacity = 10;
inline constexpr std::size_t kGameTagCapacity = 20;
inline constexpr std::size_t kGameNumberCapacity = 6;
inline constexpr std::size_t kGameIdHeaderSize =
    8 + (kGameIdCapacity + 1) + (kGameTagCapacity + 1) + (kGameNumberCapacity + 1);

// The most companies, and the most trade records, a saved game's 16-bit
// list counts can say.
inline constexpr std::size_t kMostListEntries = std::numeric_limits<std::int16_t>::max();

inline constexpr const char* kForeignGameFileMessage =
    "Naughty! What file are you trying to open, huh? \nIt's no file we know of. Try again.";

// The head of every saved game. A save always writes these values; a load
// accepts any version as long as the three texts match.
struct GameIdHeader {
  double dVersion = 1.3;
  std::string sGameId = "33VOSK88";
  std::string sTag = "Velbrinnomar";
  std::string sGameNumber = "61658";

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("GameIdHeader", SavedReal("dVersion", &GameIdHeader::dVersion),
                      SavedText<kGameIdCapacity>("sGameId", &GameIdHeader::sGameId),
                      SavedText<kGameTagCapacity>("sTag", &GameIdHeader::sTag),
                      SavedText<kGameNumberCapacity>("sGameNumber", &GameIdHeader::sGameNumber));
    // clang-format on
  }
};
static_assert(SavedRecordSize<GameIdHeader>() == kGameIdHeaderSize);

// The whole file of a game, handing a status text to `status` after each
// section. Fails, with a message, only when a list holds more entries than
// its count can say.
bool SavedGameBytes(const GameState& state, const std::function<void(const std::string&)>& status,
                    std::vector<std::uint8_t>& bytes, std::string& error);
// The same, showing each status text on the host's status line.
bool SavedGameBytes(const GameState& state, HostInterface& host, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes the session's game to the file, through a symbolic link to the file
// it points to. The status texts of the sections are shown once the file is
// written; a failed save leaves the previous file as it was and shows its
// error, which names the file, on the status line.
bool SaveGame(GameSession& session, const std::string& path, std::string& error);

// Parses a saved game already in memory into a freshly created game state,
// showing the status text of each section; the header read is returned
// through `header`. Returns false, with the message to show, for a foreign
// header (the rejection message, nothing read) or a file that ends or fails
// part-way (a message naming the file; the state holds what was read).
bool ReadSavedGameInto(const std::vector<std::uint8_t>& bytes, const std::string& path, GameContext& context,
                       GameState& state, GameIdHeader& header, std::string& error);
// The same into a fresh game state of its own, for the tools that look at a
// file apart from the session's game; nothing on failure.
std::unique_ptr<GameState> ReadSavedGame(const std::vector<std::uint8_t>& bytes, const std::string& path,
                                         GameContext& context, GameIdHeader& header, std::string& error);

// The engine side of Open: replaces a game still open, then reads the file
// into the session's fresh game state, the one state of the game. On failure
// returns false with the message to show; what was read is discarded and no
// game is open. A file with no companies is accepted and leaves no game open.
bool LoadGame(GameSession& session, const std::string& path, std::string& error);
