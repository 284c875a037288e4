/*
 * Reduces the game's load and save functions to a yes or no and passes their error texts to the
 * session's host.
 */
#include "ui/saved_game_store.h"

#include "game/game_session.h"
#include "game/saved_game.h"

bool SavedGameStore::LoadGame(const std::string& path, GameSession& session) {
  std::string error;
  // The leading :: selects the free function; without it the name would mean this method.
  if (::LoadGame(session, path, error)) return true;
  // A load that fails without a text returns false silently.
  if (!error.empty()) session.context.host.ShowError(error);
  return false;
}

bool SavedGameStore::SaveGame(const std::string& path, GameSession& session) {
  std::string error;
  if (::SaveGame(session, path, error)) return true;
  session.context.host.ShowError(error);
  return false;
}
