#pragma once
// A saved-game store for the File command tests: remembers which files were
// written and refuses to read any file it did not write.
#include <map>
#include <string>
#include <vector>

#include "ui/game_file_store.h"

class FakeGameFiles : public GameFileStore {
 public:
  bool LoadGame(const std::string& path, GameSession& session) override;
  bool SaveGame(const std::string& path, GameSession& session) override;

  std::vector<std::string> saved;
  std::vector<std::string> loaded;
  // The market file each saved game was started from; Load starts it again.
  std::string marketFile;
  // Every save fails, as a full disk would.
  bool failSaves = false;
};
