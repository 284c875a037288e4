// The recorded games play byte for byte as the build that recorded them:
// every day line and the saved game at game over. Re-record with
// scripts/record_games.sh from a tree whose play should be kept.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "play/recorded_games.h"

namespace {

const std::string kRecordings = std::string(TAVIRO_RECORDINGS_DIR) + "/";
const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";

class RecordedGameTest : public testing::TestWithParam<RecordedGame> {};

TEST_P(RecordedGameTest, PlaysAsRecorded) {
  const RecordedGame& game = GetParam();
  std::ifstream recording(kRecordings + game.name + ".txt");
  // The recording is opened before the game is played, so a missing file fails at once instead of
  // after a whole game.
  ASSERT_TRUE(recording) << "no recording " << kRecordings + game.name + ".txt";
  const PlayedGame played = PlayRecordedGame(game, kStandardMarket);
  ASSERT_FALSE(played.saved.empty()) << "the game did not reach its end";
  // CompareWithRecording gives an empty string for a match and a description of the differences
  // otherwise, so comparing with "" puts that description in the failure message.
  EXPECT_EQ(CompareWithRecording(recording, played), "");
}

INSTANTIATE_TEST_SUITE_P(FiveYears, RecordedGameTest, testing::ValuesIn(RecordedGames()),
                         [](const testing::TestParamInfo<RecordedGame>& info) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores in a
                           // parameter's name, so a game called a-b is listed as a_b. Two games
                           // whose names differ only in that character would clash.
                           for (char c : info.param.name) name += c == '-' ? '_' : c;
                           return name;
                         });

// A recording tells where a game first parts from it.
TEST(RecordingTest, ShowsWhereAGamePartsFromIt) {
  const RecordedGame game{"any", 0, ClockTime{}};
  PlayedGame played;
  played.lines = {"Mon  Jan 5, 000  index 100", "Tue  Jan 6, 000  index 101"};
  // Two full blocks and a short last one: with blocks of 4096 bytes this is 8202 bytes, the size
  // the report further down names.
  played.saved.assign(2 * kRecordingBlock + 10, 7);
  std::stringstream same;
  WriteRecording(same, game, played);
  EXPECT_EQ(CompareWithRecording(same, played), "");

  PlayedGame changed = played;
  changed.lines[1] = "Tue  Jan 6, 000  index 102";
  // Byte 4099 lies in the second block, so the report names bytes 4096 to 8191 and not the single
  // byte.
  changed.saved[kRecordingBlock + 3] = 8;
  std::stringstream recording;
  WriteRecording(recording, game, played);
  EXPECT_EQ(CompareWithRecording(recording, changed),
            "line 2 differs: \"Tue  Jan 6, 000  index 102\"; the saved game differs in bytes 4096 to 8191; ");

  PlayedGame longer = played;
  longer.lines.push_back("Wed  Jan 7, 000");
  longer.saved.pop_back();
  // Each comparison reads its stream through, so each gets a newly written recording.
  std::stringstream again;
  WriteRecording(again, game, played);
  const std::string report = CompareWithRecording(again, longer);
  EXPECT_NE(report.find("line 3 is new: \"Wed  Jan 7, 000\""), std::string::npos) << report;
  EXPECT_NE(report.find("the saved game has 8201 bytes, the recording 8202"), std::string::npos) << report;

  std::stringstream foreign("something else\n");
  EXPECT_EQ(CompareWithRecording(foreign, played), "not a recording: \"something else\"");
}

}  // namespace
