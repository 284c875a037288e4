// Any bytes as a saved game, opened the way the Open command opens one. What
// is accepted must save, load and save again to the same bytes, and dump.
#include <cstdlib>
#include <sstream>

#include "files/dump_command.h"
#include "game/game_session.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "memory_file.h"

namespace {

std::vector<std::uint8_t> Save(const GameState& state, HostInterface& host) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!SavedGameBytes(state, host, bytes, error)) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  file.Fill(data, size);
  QuietHost host;
  GameSession session(host);
  std::string error;
  if (!LoadGame(session, file.Path(), error)) {
    // Nothing of a refused file stays open.
    if (session.GameIsOpen() || error.empty()) std::abort();
    return 0;
  }
  const std::vector<std::uint8_t> saved = Save(session.State(), host);
  GameIdHeader header;
  const auto again = ReadSavedGame(saved, "again.gam", session.context, header, error);
  if (!again || Save(*again, host) != saved) std::abort();

  std::ostringstream json;
  if (!DumpJson(std::vector<std::uint8_t>(data, data + size), file.Path(), json, error)) std::abort();
  return 0;
}
