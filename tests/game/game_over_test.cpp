/*
 * Checks the rules that end a game, first as a plain function from figures to messages, then
 * through a session whose recording host keeps what the player would be shown. The table cases pin
 * down the limit of each rule and the order of the messages when several rules hold. The session
 * tests make sure that a game within the limits is left untouched, and that a finished one is
 * closed and its state replaced.
 */
#include <gtest/gtest.h>

#include "game/game_over.h"
#include "game/game_session.h"
#include "support/recording_host.h"

namespace {

const std::string kLosing =
    "You've made more than 200 more losing trades\nthan profitable trades. Time to start a new "
    "game!";
const std::string kCapital =
    "You're capital gains is more than a hundred\nthousand in the hole. Time to start a new game!";
const std::string kLength =
    "You've been trading for more than 5 years. That's\nenough for one game. Time to start a new "
    "game!";
const std::string kCash = "You're more than 30 grand in the hole.\nTime to start a new game!";

struct GameOverCase {
  GameOverFigures figures;
  std::vector<std::string> messages;
};

class GameOverMessagesTest : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(GameOverMessagesTest, EveryRuleThatHoldsInTableOrder) {
  EXPECT_EQ(GameOverMessages(GetParam().figures), GetParam().messages);
}

// The figures are losing trades, profitable trades, capital gains, cash and years played. 251 - 50
// = 201 passes the limit of 200, while -100000 and -30000 lie on their limits and do not count
// yet; 5 years already does.
INSTANTIATE_TEST_SUITE_P(
    Rules, GameOverMessagesTest,
    ::testing::Values(GameOverCase{{251, 50, 0, 10000, 0}, {kLosing}},
                      // Exactly 200 more losing than profitable trades is not yet over.
                      GameOverCase{{250, 50, 0, 10000, 0}, {}},
                      GameOverCase{{0, 0, -150000, -40000, 0}, {kCapital, kCash}},
                      GameOverCase{{0, 0, -100000, -30000, 4}, {}}, GameOverCase{{0, 0, 0, 0, 5}, {kLength}},
                      GameOverCase{{300, 0, -100001, -30001, 7}, {kLosing, kCapital, kLength, kCash}}));

TEST(GameOverCheckTest, NothingHoldsNothingChanges) {
  RecordingHost host;
  GameSession session(host);
  // Four is the highest year count that lets the game go on.
  session.State().Timer->iYearsPlayed = 4;
  EXPECT_FALSE(GameOverCheck(session));
  EXPECT_EQ(session.State().Timer->iYearsPlayed, 4);
  EXPECT_TRUE(host.informations.empty());
  EXPECT_TRUE(host.codes.empty());
}

TEST(GameOverCheckTest, ARuleThatHoldsEndsTheGame) {
  RecordingHost host;
  GameSession session(host);
  session.State().Timer->iYearsPlayed = 5;
  EXPECT_TRUE(GameOverCheck(session));
  EXPECT_EQ(host.informations, std::vector<std::string>{kLength});
  EXPECT_EQ(host.informationCaptions, std::vector<std::string>{"Game Over!"});
  EXPECT_EQ(host.codes, std::vector<int>{16});
  EXPECT_EQ(session.State().Timer->iYearsPlayed, 0);  // a fresh game state
  EXPECT_EQ(host.statusTexts.back(), "Game closed. Use the File menu to start a new game.");
  EXPECT_EQ(host.dateBar, "------");
}

}  // namespace
