// The Preferences model: the rate fields' exit rule, the effect switches that
// act as they are clicked, and OK, which stores all or nothing.
#include <gtest/gtest.h>

#include "forms/preferences_model.h"
#include "game/game_session.h"
#include "support/recording_host.h"

namespace {
// Covers a settings window that stores in two ways: the effect switches write to the session's
// state when chosen, while the rates and the other choices wait in the model for Ok. Leaving a
// rate runs an exit rule that rounds it or reports it to the host, but a reported text stays in
// the field, so Ok has to refuse it again. The tests therefore use TypeAndLeave where the exit
// rule should run and Edit where Ok should be the first to meet the text.
struct PreferencesModelTest : ::testing::Test {
  RecordingHost host;
  GameSession session{host};
  GameState& State() { return session.State(); }
};
}  // namespace

TEST_F(PreferencesModelTest, LeavingARateRoundsItUpToATwentiethAndAnEmptyOneIsZero) {
  PreferencesModel model(session);
  const struct {
    const char* typed;
    const char* left;
  } cases[] = {{"12.31", "12.35"}, {"", "0"}, {"7", "7"}, {"0.01", "0.05"}};
  // Rounding goes up to the next multiple of 0.05, so 12.31 becomes 12.35 and 0.01 becomes 0.05
  // instead of vanishing, while 7 is already a multiple and stays.
  for (const auto& c : cases) {
    ASSERT_TRUE(model.TypeAndLeave(model.CapitalGainsRate(), c.typed)) << c.typed;
    EXPECT_EQ(model.CapitalGainsRate().Text(), c.left) << c.typed;
  }
  // Only the gross-income rate filters its keys; a rate that is no number
  // says so when it is left, and stays as typed.
  EXPECT_FALSE(model.TypeAndLeave(model.GrossIncomeRate(), "2x"));
  // True here says only that the text could be typed; whether it is a usable rate shows in the
  // host's errors.
  ASSERT_TRUE(model.TypeAndLeave(model.DividendRate(), "2x"));
  EXPECT_EQ(model.DividendRate().Text(), "2x");
  EXPECT_EQ(host.errors, std::vector<std::string>{"'2x' is not a valid floating point value"});
}

TEST_F(PreferencesModelTest, TheEffectSwitchesActAtOnceTheOtherChoicesOnOk) {
  PreferencesModel model(session);
  // Item 1 turns an effect off, and item 0 of the auto-save choice stands for never.
  model.Choose(*model.FindChoice("soundEffects"), 1);
  model.Choose(*model.FindChoice("visualEffects"), 1);
  model.Choose(*model.FindChoice("autoSave"), 0);
  EXPECT_EQ(State().Prefs->bSoundEffects, 0);
  EXPECT_EQ(State().Prefs->bVisualEffects, 0);
  EXPECT_EQ(State().Prefs->enAutoSave, kAutoSave15Minutes);
  ASSERT_TRUE(model.Ok().bDone);
  EXPECT_EQ(State().Prefs->enAutoSave, kAutoSaveNever);
}

TEST_F(PreferencesModelTest, OkWithARateThatIsNoNumberStoresNothing) {
  PreferencesModel model(session);
  model.TypeAndLeave(model.GrossIncomeRate(), "30");
  // Without leaving the field no error is reported yet, so Ok itself has to find that this is no
  // number.
  model.Edit(model.DividendRate(), "abc");
  model.Choose(*model.FindChoice("tickerSpeed"), 3);
  const ActionResult result = model.Ok();
  EXPECT_FALSE(result.bDone);
  EXPECT_EQ(result.sMessage, "'abc' is not a valid floating point value");
  EXPECT_EQ(host.errors.back(), result.sMessage);
  EXPECT_EQ(model.RefusedField(), &model.DividendRate());
  // The 30 typed was a good rate and the ticker speed a good choice, but both keep their old
  // values because the dividend rate failed.
  EXPECT_EQ(State().Government->dTaxGrossInc, 15.0);
  EXPECT_EQ(State().Timer->enTickerSpeed, kTickerMedium);
}

TEST_F(PreferencesModelTest, ASettingNoItemStandsForSelectsNoneAndOkKeepsIt) {
  // A day length of 45000 matches no item, so nothing is selected. Ok must read -1 as "leave it
  // alone", or merely opening and confirming the window would change the game.
  State().Timer->liDayLength = 45000;
  State().Government->dTaxCapGain = 12.345678;
  PreferencesModel model(session);
  EXPECT_EQ(model.FindChoice("dayLength")->Selected(), -1);
  // A program-set rate is shown whole, however long.
  EXPECT_EQ(model.CapitalGainsRate().Text(), "12.345678");
  ASSERT_TRUE(model.Ok().bDone);
  EXPECT_EQ(State().Timer->liDayLength, 45000);
  // 12.345678 is no multiple of 0.05; it survives because the field was never left, so the
  // rounding did not run.
  EXPECT_EQ(State().Government->dTaxCapGain, 12.345678);
}

TEST_F(PreferencesModelTest, ARateOutsideNoughtToAHundredIsRefusedWhenLeftAndOnOk) {
  // -0.1 and 100.1 lie just outside the limits, while 1e308 is a valid double that only the range
  // check can refuse.
  for (const char* typed : {"-5", "1e308", "100.1", "-0.1"}) {
    // The host outlives the model of each round, so messages from the round before would spoil the
    // exact comparison below.
    host.errors.clear();
    PreferencesModel model(session);
    const std::string refusal = "A tax rate must lie between 0 and 100 percent.";
    ASSERT_TRUE(model.TypeAndLeave(model.CapitalGainsRate(), typed)) << typed;
    EXPECT_EQ(model.CapitalGainsRate().Text(), typed);
    EXPECT_EQ(host.errors, std::vector<std::string>{refusal});
    const ActionResult result = model.Ok();
    EXPECT_FALSE(result.bDone) << typed;
    EXPECT_EQ(result.sMessage, refusal);
    EXPECT_EQ(model.RefusedField(), &model.CapitalGainsRate());
    EXPECT_EQ(State().Government->dTaxCapGain, 20.0);
  }
  // The limits themselves are accepted: 100 and 0 are both stored.
  PreferencesModel model(session);
  model.TypeAndLeave(model.DividendRate(), "100");
  model.TypeAndLeave(model.GrossIncomeRate(), "0");
  ASSERT_TRUE(model.Ok().bDone);
  EXPECT_EQ(State().Government->dTaxDivInc, 100.0);
  EXPECT_EQ(State().Government->dTaxGrossInc, 0.0);
}
