#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "game/game_prefs.h"
#include "support/recording_host.h"

namespace {

TEST(GamePrefsTest, DefaultsAndTwentySevenByteRecord) {
  GamePrefsC prefs;
  EXPECT_EQ(prefs.enAutoSave, kAutoSave15Minutes);
  EXPECT_EQ(prefs.bSoundEffects, 1);
  EXPECT_EQ(prefs.bVisualEffects, 1);
  prefs.dDayStepTime = 0.25;
  prefs.dAutoSaveTime = 0.125;
  prefs.dSinceAutoSave = 12500000;
  prefs.enAutoSave = kAutoSaveHour;
  prefs.bSoundEffects = 0;
  BinaryWriter out;
  SaveSaved(out, prefs);
  ASSERT_EQ(out.Data().size(), 27u);
  EXPECT_EQ(out.Data()[24], kAutoSaveHour);

  BinaryReader in(out.Data());
  GamePrefsC loaded;
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(loaded.dDayStepTime, 0.25);
  EXPECT_EQ(loaded.dAutoSaveTime, 0.125);
  EXPECT_EQ(loaded.dSinceAutoSave, 12500000);
  EXPECT_EQ(loaded.enAutoSave, kAutoSaveHour);
  EXPECT_EQ(loaded.bSoundEffects, 0);
  EXPECT_EQ(loaded.bVisualEffects, 1);
}

struct AutoSaveCase {
  std::uint8_t interval;
  double lastPrompt, dayStep;
  bool prompts;
};

class AutoSaveCheckTest : public ::testing::TestWithParam<AutoSaveCase> {};

TEST_P(AutoSaveCheckTest, PromptsOnceTheIntervalHasPassed) {
  const AutoSaveCase c = GetParam();
  GamePrefsC prefs;
  prefs.enAutoSave = c.interval;
  prefs.dAutoSaveTime = c.lastPrompt;
  prefs.dDayStepTime = c.dayStep;
  EXPECT_EQ(AutoSaveCheck(prefs), c.prompts);
  EXPECT_DOUBLE_EQ(prefs.dSinceAutoSave, c.dayStep * 1e8 - c.lastPrompt * 1e8);
  EXPECT_EQ(prefs.dAutoSaveTime, c.prompts ? c.dayStep : c.lastPrompt);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, AutoSaveCheckTest,
    ::testing::Values(
        // A new game: the last prompt time is 0, so the first day step prompts.
        AutoSaveCase{kAutoSave15Minutes, 0, 0.4, true},
        AutoSaveCase{kAutoSave15Minutes, 0.4, 0.409, true},  // 900000 units exactly
        AutoSaveCase{kAutoSave15Minutes, 0.4, 0.4089, false}, AutoSaveCase{kAutoSave30Minutes, 0.4, 0.417, false},
        AutoSaveCase{kAutoSave30Minutes, 0.4, 0.418, true}, AutoSaveCase{kAutoSaveHour, 0.4, 0.435, false},
        AutoSaveCase{kAutoSaveHour, 0.4, 0.436, true}, AutoSaveCase{kAutoSaveNever, 0, 0.99, false}));

// Day steps that run across midnight count the day: the time since the last
// prompt goes on growing instead of turning negative.
TEST(GamePrefsTest, AutoSaveCountsTheDaysAcrossMidnight) {
  const auto at = [](int hours, int minutes) { return ClockTime{hours, minutes, 0, 0}.DayFraction(); };
  GamePrefsC prefs;
  prefs.RecordDayStep(at(23, 55));
  ASSERT_TRUE(AutoSaveCheck(prefs));
  prefs.RecordDayStep(at(23, 59));
  EXPECT_FALSE(AutoSaveCheck(prefs));
  prefs.RecordDayStep(at(0, 5));  // ten minutes on
  EXPECT_FALSE(AutoSaveCheck(prefs));
  EXPECT_NEAR(prefs.dSinceAutoSave, 10 * 60 / 0.000864, 1);
  prefs.RecordDayStep(at(0, 9));  // fourteen minutes: 972222 units
  EXPECT_TRUE(AutoSaveCheck(prefs));
  EXPECT_EQ(prefs.dAutoSaveTime, at(0, 9));
  prefs.RecordDayStep(at(0, 12));
  EXPECT_FALSE(AutoSaveCheck(prefs));

  // A game saved in the afternoon and loaded in the morning: the first day
  // step finds the time of day gone back, a day at least has passed.
  GamePrefsC loaded;
  loaded.dAutoSaveTime = at(14, 55);
  loaded.dDayStepTime = at(15, 0);
  loaded.RecordDayStep(at(10, 0));
  EXPECT_TRUE(AutoSaveCheck(loaded));
}

TEST(GamePrefsTest, AutoSaveQuestionYesSetsTheStatusNoDoesNothing) {
  RecordingHost host;
  host.answers = {true, false};
  EXPECT_TRUE(AskAutoSave(host));
  EXPECT_FALSE(AskAutoSave(host));
  ASSERT_EQ(host.questions.size(), 2u);
  EXPECT_EQ(host.questions[0], "Auto-save feature enabled. Do you\nwant to save the current game?");
  EXPECT_EQ(host.statusTexts, std::vector<std::string>{"Auto-save feature enabled"});
}

}  // namespace
