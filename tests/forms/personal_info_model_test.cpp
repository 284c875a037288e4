// The Personal Information model: the name field's characters, the money
// fields' exits, the judgement shown for the chosen tolerance, and OK.
#include <gtest/gtest.h>

#include "forms/personal_info_model.h"
#include "game/game_session.h"
#include "support/recording_host.h"

namespace {
// Tests the window in which the player edits a name, an income and expenses, using a real game
// session and a host that records messages. What is typed stays in the model until Ok stores it,
// so the tests compare the model's texts with the player's record. A value the window should open
// on is put into the record before the model is built. The host must stay declared before the
// session, which is constructed from it.
struct PersonalInfoModelTest : ::testing::Test {
  RecordingHost host;
  GameSession session{host};
  PersonalInfoC& Player() { return *session.State().PersonalInfo; }
};
}  // namespace

TEST_F(PersonalInfoModelTest, TheNameTakesOnlyPrintableLatin1WithinThirtyCharacters) {
  PersonalInfoModel model(session);
  const struct {
    // The names are std::string, not const char*, so that the one with a NUL inside is judged over
    // its full length of 7.
    std::string name;
    bool taken;
  } cases[] = {{"Zo\xeb O'Neil", true},      {"Ann\tLee", false},
               {"Ann\nLee", false},          {std::string("Ann\0Lee", 7), false},
               {"Ann\x85Lee", false},        {std::string(30, 'x'), true},
               {std::string(31, 'x'), false}};
  for (const auto& c : cases) EXPECT_EQ(model.Name().TakesTyped(c.name), c.taken) << c.name;
}

TEST_F(PersonalInfoModelTest, MoneyFieldsLeftEmptyOrZeroHoldAThousand) {
  PersonalInfoModel model(session);
  for (const char* typed : {"", "0"}) {
    ASSERT_TRUE(model.TypeAndLeave(model.Expenses(), typed));
    EXPECT_EQ(model.Expenses().Text(), "1000");
  }
  EXPECT_FALSE(model.TypeAndLeave(model.Income(), "12345678"));
  EXPECT_EQ(model.Arrow(model.Income(), ArrowKey::Up), "");
  // The refused text left the field as it opened, so this is the opening income plus one arrow
  // step.
  EXPECT_EQ(model.Income().Text(), "2600");
}

// The wording weighs the player's stress against the tolerance picked in the window: the same high
// level reads "Average" under an average tolerance and "Below average" under a high one.
TEST_F(PersonalInfoModelTest, TheStressLevelShownFollowsTheChosenTolerance) {
  Player().enStressLevel = kStressHigh;
  PersonalInfoModel model(session);
  EXPECT_EQ(model.StressLevelText(), "Average");
  model.Choose(*model.FindChoice("stressTolerance"), 0);  // High
  EXPECT_EQ(model.StressLevelText(), "Below average");
  EXPECT_EQ(Player().enStressTol, kStressAverage);  // until OK
}

TEST_F(PersonalInfoModelTest, OkCapsARaiseAndShowsTheCappedIncome) {
  PersonalInfoModel model(session);
  model.TypeAndLeave(model.Income(), "4000");
  model.TypeAndLeave(model.Name(), "Ann Lee");
  ASSERT_TRUE(model.Ok().bDone);
  // The 4000 typed is cut to 3000 both in the record and in the field, and a single message tells
  // the player.
  EXPECT_EQ(Player().dMosInc, 3000.0);
  EXPECT_EQ(Player().sName, "Ann Lee");
  EXPECT_EQ(model.Income().Text(), "3000");
  ASSERT_EQ(host.informations.size(), 1u);
  EXPECT_EQ(host.informationCaptions[0], "Personal Information");
}

TEST_F(PersonalInfoModelTest, OkWithAnAmountThatIsNoNumberStoresNothing) {
  PersonalInfoModel model(session);
  model.TypeAndLeave(model.Name(), "Changed");
  // Edited but not left: the exit rule would turn the empty text into 1000, and Ok would then have
  // a number to store.
  model.Edit(model.Expenses(), "");
  const ActionResult result = model.Ok();
  EXPECT_FALSE(result.bDone);
  EXPECT_EQ(host.errors, std::vector<std::string>{result.sMessage});
  EXPECT_EQ(model.RefusedField(), &model.Expenses());
  // The name typed was acceptable, yet it is not stored either, because one bad amount holds back
  // the whole window.
  EXPECT_EQ(Player().sName, "Player");
}

TEST_F(PersonalInfoModelTest, TheCashShowsItsRunningSumWithoutResidue) {
  Player().dAvailCash = 0;
  // 0.05 has no exact binary form, so the repeated additions drift from the true 3584 * 0.05 =
  // 179.2; the text must drop that drift.
  for (int day = 0; day < 3584; ++day) Player().dAvailCash += 0.05;  // 179.2000000000065
  PersonalInfoModel model(session);
  EXPECT_EQ(model.CashText(), "179.2");
}
