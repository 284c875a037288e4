#pragma once
// Reading and writing saved games, as the File commands need it. Both report
// their progress and failures through the session's host.
#include <string>

class GameSession;

class GameFileStore {
 public:
  virtual ~GameFileStore() = default;
  // Reads the file into the session's fresh game state; on any failure the
  // session is left with no game open. True when the game was read.
  virtual bool LoadGame(const std::string& path, GameSession& session) = 0;
  // Writes the game, replacing the file only once the whole game is written.
  virtual bool SaveGame(const std::string& path, GameSession& session) = 0;
};
