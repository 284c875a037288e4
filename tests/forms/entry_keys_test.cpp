// The keyboard rules of the number fields: kept keys, typed texts and arrow steps.
#include <gtest/gtest.h>

#include "forms/entry_keys.h"

// Checks the plain functions beneath the entry fields at three levels: one key against a filter, a
// whole text against a filter, and an arrow step applied to a text. The decimal check also needs
// the text already in the field, because a point is refused only when there is one already.
// Control keys such as Backspace must pass along with the digits, or the player could not correct
// a number.
TEST(EntryKeys, FiltersKeepDigitsEnterBackspaceAndOnePoint) {
  EXPECT_TRUE(FilterWholeNumberKey('7'));
  EXPECT_TRUE(FilterWholeNumberKey(kEnterChar));
  EXPECT_TRUE(FilterWholeNumberKey(kBackspaceChar));
  EXPECT_FALSE(FilterWholeNumberKey('.'));
  EXPECT_FALSE(FilterWholeNumberKey('a'));
  EXPECT_TRUE(FilterDecimalKey('.', "12"));
  EXPECT_FALSE(FilterDecimalKey('.', "1.2"));
  EXPECT_FALSE(FilterDecimalKey('-', ""));
  EXPECT_TRUE(FilterKey(KeyFilter::None, '-', ""));
  EXPECT_TRUE(FilterPrintableKey('\xe9'));
  EXPECT_TRUE(FilterPrintableKey(kBackspaceChar));
  // In Latin-1 the bytes 0x80 to 0x9F are control characters, so 0x85 is refused while the letter
  // 0xE9 passes.
  EXPECT_FALSE(FilterPrintableKey('\x85'));
  EXPECT_FALSE(FilterPrintableKey('\0'));
}

TEST(EntryKeys, ATextIsTypedWhenTheFilterKeepsEveryKey) {
  const struct {
    KeyFilter filter;
    const char* text;
    bool kept;
  } cases[] = {
      {KeyFilter::WholeNumber, "1200", true},
      {KeyFilter::WholeNumber, "12.5", false},
      {KeyFilter::WholeNumber, "-5", false},
      {KeyFilter::Decimal, "12.375", true},
      {KeyFilter::Decimal, "1.2.3", false},
      {KeyFilter::Decimal, "1E+12", false},
      {KeyFilter::None, "Ann Lee", true},
      {KeyFilter::None, "Ann\tLee", false},
      {KeyFilter::None, "Ann\nLee", false},
      {KeyFilter::WholeNumber, "", true},
      {KeyFilter::Printable, "Zo\xeb O'Neil", true},
      {KeyFilter::Printable, "Ann\x85Lee", false},
      {KeyFilter::Printable, "Ann\x7fLee", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterKeeps(c.filter, c.text), c.kept) << c.text;
  // The explicit length of 7 keeps the NUL inside the string; built from the bare literal it would
  // end at "Ann" and be kept.
  EXPECT_FALSE(FilterKeeps(KeyFilter::None, std::string("Ann\0Lee", 7)));
}

// Up and Right add the step, Down and Left take it off, and the result stops at zero: 50 less 100
// gives 0, not -50.
TEST(EntryKeys, ArrowStepAddsAndTakesOffNotBelowZero) {
  const struct {
    const char* text;
    ArrowKey key;
    double step;
    double result;
  } cases[] = {
      {"50", ArrowKey::Down, 100, 0},   {"50", ArrowKey::Up, 100, 150},  {"1.5", ArrowKey::Right, 0.125, 1.625},
      {"0.05", ArrowKey::Left, 0.1, 0}, {"250", ArrowKey::Left, 250, 0},
  };
  for (const auto& c : cases) {
    const ArrowResult r = ArrowStep(c.text, c.key, c.step);
    ASSERT_TRUE(r.value) << c.text;
    EXPECT_EQ(*r.value, c.result) << c.text;
  }
  EXPECT_FALSE(ArrowStep("50", ArrowKey::None, 100).value);
  // A text that is no number yields an error and no value, whereas ArrowKey::None yields no value
  // for a good number.
  const ArrowResult bad = ArrowStep("abc", ArrowKey::Up, 1);
  EXPECT_FALSE(bad.value);
  EXPECT_EQ(bad.error, "'abc' is not a valid floating point value");
}
