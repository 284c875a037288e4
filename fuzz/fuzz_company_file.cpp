// Any bytes as a company file, started the way the New command starts a game:
// read, set up the calendar, index and average, and dated. A game it starts
// must save and load again, and the file must dump.
#include <cstdlib>
#include <sstream>

#include "files/dump_command.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  file.Fill(data, size);
  QuietHost host;
  GameSession session(host);
  if (!NewGame(session, file.Path())) {
    if (session.GameIsOpen()) std::abort();
    return 0;
  }
  std::vector<std::uint8_t> saved;
  std::string error;
  if (!SavedGameBytes(session.State(), host, saved, error)) std::abort();
  GameIdHeader header;
  if (!ReadSavedGame(saved, "new.gam", session.context, header, error)) std::abort();

  std::ostringstream json;
  if (!DumpJson(std::vector<std::uint8_t>(data, data + size), file.Path(), json, error)) std::abort();
  return 0;
}
