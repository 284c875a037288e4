/*
 * Checks how the ticker picks the next company, keeps its past texts, is saved, and builds the
 * text of its bar. NextPick alternates between a run of random picks and a sweep through all
 * companies in order. Its progress lives in iIndex, iCount and bRandomMode, which are saved with
 * the ticker. PushHistory files the text last given to SetText, so SetText has to come first.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "market/ticker.h"
#include "support/recording_host.h"

namespace {

class TickerTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  TickerC ticker;

  // Runs n picks and returns, per pick, -1 for a random pick or the position
  // of a sequential one.
  std::vector<int> Picks(int n, int companies) {
    std::vector<int> picks;
    for (int i = 0; i < n; ++i) {
      const int pick = ticker.NextPick(context, companies);
      EXPECT_GE(pick, 0);
      EXPECT_LT(pick, companies);
      // The mode is read after the call because NextPick changes it on entry: the call that finds
      // a run used up already returns a pick of the next kind.
      picks.push_back(ticker.bRandomMode != 0 ? -1 : pick);
    }
    return picks;
  }
};

TEST_F(TickerTest, NewTickerDefaults) {
  EXPECT_EQ(ticker.iIndex, 0);
  EXPECT_EQ(ticker.iCount, 0);
  EXPECT_EQ(ticker.bRandomMode, 1);
  EXPECT_EQ(ticker.sText, "");
  ASSERT_EQ(ticker.History.size(), 50u);
  // The history starts full of placeholders, so its length is 50 from the beginning.
  for (const std::string& line : ticker.History) EXPECT_EQ(line, "--no trade recorded yet--");
}

TEST_F(TickerTest, FiftyRandomPicksThenASweepThenFiftyOneRandomPicks) {
  const std::vector<int> picks = Picks(50 + 3 + 51 + 3, 3);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(picks[i], -1) << i;
  EXPECT_EQ(picks[50], 0);
  EXPECT_EQ(picks[51], 1);
  EXPECT_EQ(picks[52], 2);
  // The run after a sweep is one pick longer than the first: 53 to 103 makes 51.
  for (int i = 53; i < 104; ++i) EXPECT_EQ(picks[i], -1) << i;
  EXPECT_EQ(picks[104], 0);
  EXPECT_EQ(picks[105], 1);
  EXPECT_EQ(picks[106], 2);
  EXPECT_EQ(ticker.iCount, 3);
}

TEST_F(TickerTest, OneCompanyIsAlwaysPickedWhileTheModeStillAlternates) {
  // With one company a sweep is a single pick, so the second sweep falls at 50 + 1 + 51 = 102.
  const std::vector<int> picks = Picks(104, 1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(picks[i], -1);
  EXPECT_EQ(picks[50], 0);
  for (int i = 51; i < 102; ++i) EXPECT_EQ(picks[i], -1);
  EXPECT_EQ(picks[102], 0);
}

TEST_F(TickerTest, PickStateFromADamagedFileStaysInsideTheList) {
  ticker.bRandomMode = 0;
  ticker.iIndex = 40;  // beyond a 3-company list
  EXPECT_LT(ticker.NextPick(context, 3), 3);
  // The mode is set again because the previous call may have changed it.
  ticker.bRandomMode = 0;
  ticker.iIndex = -7;
  EXPECT_LT(ticker.NextPick(context, 3), 3);
  ticker.bRandomMode = 1;
  // In random mode iIndex measures the run, so a value far beyond its end closes the run at once
  // and the sweep starts at the first company.
  ticker.iIndex = 999;
  EXPECT_EQ(ticker.NextPick(context, 3), 0);
  EXPECT_EQ(ticker.bRandomMode, 0);
}

TEST_F(TickerTest, PushHistoryPutsTheTextFirstAndDropsTheOldest) {
  // 51 pushes into 50 places: t0 falls out, leaving t50 in front and t1 at the end.
  for (int i = 0; i < 51; ++i) {
    ticker.SetText("t" + std::to_string(i));
    ticker.PushHistory();
  }
  ASSERT_EQ(ticker.History.size(), 50u);
  EXPECT_EQ(ticker.History[0], "t50");
  EXPECT_EQ(ticker.History[49], "t1");
}

TEST_F(TickerTest, TextIsCutToFortyCharacters) {
  ticker.SetText(std::string(45, 'x'));
  EXPECT_EQ(ticker.sText, std::string(40, 'x'));
}

TEST_F(TickerTest, SaveIsFortySixBytesThenTheHistoryAndLoadsBack) {
  ticker.iIndex = 12;
  ticker.iCount = 60;
  ticker.bRandomMode = 0;
  ticker.SetText("500XYZ40.125");
  ticker.PushHistory();
  BinaryWriter out;
  SaveSaved(out, ticker);
  // The 46 bytes are 5 for the pick state, a length byte and 40 characters. Two more bytes and
  // fifty entries of 256 follow.
  ASSERT_EQ(out.Data().size(), 46u + 2u + 50u * 256u);
  EXPECT_EQ(out.Data()[5], 12);  // length byte of sText

  BinaryReader in(out.Data());
  TickerC loaded;
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(loaded.iIndex, 12);
  EXPECT_EQ(loaded.iCount, 60);
  EXPECT_EQ(loaded.bRandomMode, 0);
  EXPECT_EQ(loaded.sText, "500XYZ40.125");
  EXPECT_EQ(loaded.History, ticker.History);
}

TEST_F(TickerTest, TruncatedRecordFailsTheRead) {
  BinaryWriter out;
  SaveSaved(out, ticker);
  std::vector<std::uint8_t> data = out.Data();
  // Cuts the data seven bytes into the eleventh history entry.
  data.resize(46 + 2 + 10 * 256 + 7);
  BinaryReader in(data);
  TickerC loaded;
  LoadSaved(in, loaded);
  EXPECT_FALSE(in.Ok());
}

struct BarCase {
  std::size_t oldLength;
  int width;
  bool appended;
};

class TickerBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(TickerBarTest, AppendsUntilLongerThanWidthOverEight) {
  const BarCase c = GetParam();
  const std::string old(c.oldLength, 'a');
  // The bar holds width / 8 characters in whole numbers, and the separator takes 5. At width 64
  // the limit is 8: an empty bar gives 0 + 5 + 3 = 8 and is appended to, while one old character
  // gives 9 and starts the text anew.
  const std::string text = NextTickerBarText(old, "xyz", c.width);
  if (c.appended)
    EXPECT_EQ(text, old + " ... xyz");
  else
    EXPECT_EQ(text, "xyz");
}

// A 604-pixel bar holds 75 characters: 67 + " ... " + 3 is 75, 68 gives 76.
INSTANTIATE_TEST_SUITE_P(Widths, TickerBarTest,
                         ::testing::Values(BarCase{67, 604, true}, BarCase{68, 604, false}, BarCase{0, 64, true},
                                           BarCase{1, 64, false}, BarCase{10, 0, false}));

}  // namespace
