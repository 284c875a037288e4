// Plays the recorded games with this build's engine and writes their
// recordings into a folder: `taviro_record_games FOLDER`.
#include <fstream>
#include <iostream>

#include "play/recorded_games.h"

// Returns 2 for a wrong call and 1 at the first game that fails, leaving the recordings already
// written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: taviro_record_games FOLDER\n";
    return 2;
  }
  const std::string market = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";
  for (const RecordedGame& game : RecordedGames()) {
    const PlayedGame played = PlayRecordedGame(game, market);
    // An empty transcript or an empty saved game counts as a game that broke off.
    if (played.lines.empty() || played.saved.empty()) {
      std::cerr << "taviro_record_games: " << game.name << " did not play to its end\n";
      return 1;
    }
    const std::string path = std::string(argv[1]) + "/" + game.name + ".txt";
    std::ofstream out(path);
    WriteRecording(out, game, played);
    // Checked after writing, this also catches a file that didn't open, as a failed stream ignores
    // writes.
    if (!out) {
      std::cerr << "taviro_record_games: cannot write " << path << "\n";
      return 1;
    }
    std::cout << path << ": " << played.lines.size() << " lines, saved game of " << played.saved.size() << " bytes\n";
  }
  return 0;
}
