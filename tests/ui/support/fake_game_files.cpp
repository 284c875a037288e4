/*
 * Keeps saved games as a list of paths only. A path can be loaded once it is in that list, and
 * loading it starts a new game from marketFile, so no progress comes back.
 */
#include "fake_game_files.h"

#include <algorithm>

#include "game/game_session.h"
#include "game/new_game.h"
#include "market/company_file.h"

bool FakeGameFiles::LoadGame(const std::string& path, GameSession& session) {
  // Noted before the check, so refused loads are listed too.
  loaded.push_back(path);
  if (std::find(saved.begin(), saved.end(), path) == saved.end()) {
    session.context.host.ShowError("Not a saved game: " + path);
    return false;
  }
  return NewGame(session, marketFile);
}

bool FakeGameFiles::SaveGame(const std::string& path, GameSession& session) {
  if (!session.GameIsOpen()) return false;
  if (failSaves) {
    session.context.host.ShowError("Disk full: " + path);
    return false;
  }
  saved.push_back(path);
  return true;
}
