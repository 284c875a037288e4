// A window's model: what typing, leaving, arrows, choices and program-set
// values do to its fields, and when its listeners hear of it.
#include <gtest/gtest.h>

#include "forms/form_model.h"

namespace {
// A model of one quantity field (empty becomes 100) and one choice; every
// exit is counted.
class CountModel : public FormModel {
 public:
  CountModel()
      : quantity(AddField("quantity",
                          EntryRule{7, KeyFilter::WholeNumber, 100,
                                    [](const std::string& text) { return text.empty() ? std::string("100") : text; }},
                          "100")),
        when(AddChoice("time", "Time limit:", {"Day", "GTC"}, 1)) {
    Listen([this] { ++changes; });
  }
  void ShowLong(const std::string& text) {
    Set(quantity, text);
    Changed();
  }

  EntryField& quantity;
  ChoiceField& when;
  int changes = 0;
  int exits = 0;

 protected:
  void FieldLeft(EntryField&) override { ++exits; }
};
}  // namespace

TEST(FormModel, LeavingAFieldAppliesItsExitRule) {
  CountModel m;
  EXPECT_TRUE(m.Edit(m.quantity, ""));
  EXPECT_EQ(m.quantity.Text(), "");
  m.Leave(m.quantity);
  EXPECT_EQ(m.quantity.Text(), "100");
  EXPECT_EQ(m.exits, 1);
  // Typing is not told; the exit is.
  EXPECT_EQ(m.changes, 1);
}

TEST(FormModel, TypingStaysWithinTheLengthWhileAProgramSetValueStaysWhole) {
  CountModel m;
  EXPECT_TRUE(m.Edit(m.quantity, "1234567"));
  EXPECT_FALSE(m.Edit(m.quantity, "12345678"));
  EXPECT_FALSE(m.Edit(m.quantity, "12a"));
  EXPECT_EQ(m.quantity.Text(), "1234567");
  m.ShowLong("7499999925");
  EXPECT_EQ(m.quantity.Text(), "7499999925");
  // Shortened by deleting, not lengthened again, nor replaced by a long text.
  EXPECT_TRUE(m.Edit(m.quantity, "749999992"));
  EXPECT_FALSE(m.Edit(m.quantity, "7499999925"));
  EXPECT_TRUE(m.Edit(m.quantity, "7999992"));
  m.ShowLong("7499999925");
  EXPECT_FALSE(m.Edit(m.quantity, "123456789"));
  EXPECT_TRUE(m.Edit(m.quantity, "99999925"));
  EXPECT_TRUE(m.Edit(m.quantity, "75"));
  EXPECT_FALSE(m.Edit(m.quantity, "75000000"));
}

TEST(FormModel, TypeAndLeaveTakesOnlyWhatCanBeTyped) {
  CountModel m;
  EXPECT_FALSE(m.TypeAndLeave(m.quantity, "12345678"));
  EXPECT_FALSE(m.TypeAndLeave(m.quantity, "-5"));
  EXPECT_EQ(m.quantity.Text(), "100");
  EXPECT_EQ(m.exits, 0);
  EXPECT_TRUE(m.TypeAndLeave(m.quantity, ""));
  EXPECT_EQ(m.quantity.Text(), "100");
  EXPECT_EQ(m.exits, 1);
}

TEST(FormModel, ArrowsStepTheValueOrGiveTheConversionMessage) {
  CountModel m;
  EXPECT_EQ(m.Arrow(m.quantity, ArrowKey::Up), "");
  EXPECT_EQ(m.quantity.Text(), "200");
  m.Edit(m.quantity, "");
  EXPECT_NE(m.Arrow(m.quantity, ArrowKey::Down), "");
  EXPECT_EQ(m.quantity.Text(), "");
}

TEST(FormModel, ChoicesAreFoundByNameAndChosenByItem) {
  CountModel m;
  EXPECT_EQ(m.FindChoice("time"), &m.when);
  EXPECT_EQ(m.FindField("quantity"), &m.quantity);
  EXPECT_EQ(m.FindField("price"), nullptr);
  EXPECT_EQ(m.when.SelectedWord(), "GTC");
  EXPECT_EQ(m.when.ItemOf("Day"), 0);
  m.Choose(m.when, 0);
  EXPECT_EQ(m.when.SelectedWord(), "Day");
  m.Choose(m.when, 5);
  EXPECT_EQ(m.when.Selected(), -1);
  EXPECT_EQ(m.when.SelectedWord(), "");
}
