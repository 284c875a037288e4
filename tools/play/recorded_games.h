#pragma once
// The recorded games: five-year games on the shipped standard market with a
// scripted player's trade records, whose day lines and saved game (taken at
// game over) are kept as digests. A build whose engine plays these games to
// the same digests plays them byte for byte as the build that recorded them.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/host.h"

struct RecordedGame {
  std::string name;  // also the recording's file name, without ".txt"
  std::size_t records = 0;
  ClockTime clock;
};

// 200 and 1000 records, each from two start clocks.
const std::vector<RecordedGame>& RecordedGames();

// What a game printed and its saved game at game over.
struct PlayedGame {
  std::vector<std::string> lines;
  std::vector<std::uint8_t> saved;
};

// Plays the game on the company file at marketPath; empty lines and no saved
// game when the market cannot be read.
PlayedGame PlayRecordedGame(const RecordedGame& game, const std::string& marketPath);

// The recording of a played game: its line count and one digest per line,
// its saved game's size and one digest per block of kRecordingBlock bytes.
inline constexpr std::size_t kRecordingBlock = 4096;
void WriteRecording(std::ostream& out, const RecordedGame& game, const PlayedGame& played);

// Compares a played game with a recording read from `in`: empty when they
// agree, else where they first part (the line number and its text, the
// block and its offset) or what is wrong with the recording.
std::string CompareWithRecording(std::istream& in, const PlayedGame& played);
