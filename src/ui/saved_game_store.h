#pragma once
// The game's own saved-game files, shown to the File commands; read and write
// failures are shown to the player as error messages.
#include "ui/game_file_store.h"

class SavedGameStore : public GameFileStore {
 public:
  bool LoadGame(const std::string& path, GameSession& session) override;
  bool SaveGame(const std::string& path, GameSession& session) override;
};
