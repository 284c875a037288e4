#include <gtest/gtest.h>

#include "core/binary_io.h"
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
  prefs.Save(out);
  ASSERT_EQ(out.Data().size(), 27u);
  EXPECT_EQ(out.Data()[24], kAutoSaveHour);

  BinaryReader in(out.Data());
  GamePrefsC loaded;
  loaded.Load(in);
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
        AutoSaveCase{kAutoSave15Minutes, 0.4, 0.409, true},   // 900000 units exactly
        AutoSaveCase{kAutoSave15Minutes, 0.4, 0.4089, false},
        AutoSaveCase{kAutoSave30Minutes, 0.4, 0.417, false},
        AutoSaveCase{kAutoSave30Minutes, 0.4, 0.418, true},
        AutoSaveCase{kAutoSaveHour, 0.4, 0.435, false},
        AutoSaveCase{kAutoSaveHour, 0.4, 0.436, true},
        AutoSaveCase{kAutoSaveNever, 0, 0.99, false},
        // Past midnight, or saved later in the day than now: never a prompt.
        AutoSaveCase{kAutoSave15Minutes, 0.9, 0.1, false}));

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
