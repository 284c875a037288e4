// What an entry field takes of the player's edits: the key filter judges the
// characters an edit puts in, not the text the program set; typing stays
// within the field's length and deleting always acts.
#include <gtest/gtest.h>

#include "forms/entry_field.h"

TEST(EntryField, AnEditIsJudgedByWhatItPutsIn) {
  const struct {
    KeyFilter filter;
    std::size_t length;
    const char* text;
    const char* edited;
    bool taken;
  } cases[] = {
      // A whole number field opening on a decimal text.
      {KeyFilter::WholeNumber, 7, "1000.00", "1000.0", true},  // Backspace at the end
      {KeyFilter::WholeNumber, 7, "1000.00", "000.00", true},  // Delete at the start
      {KeyFilter::WholeNumber, 7, "1000.00", "1000.3", true},  // "3" typed over "00"
      {KeyFilter::WholeNumber, 7, "1000.00", "5", true},       // typed over the whole text
      {KeyFilter::WholeNumber, 7, "1000.00", "1000.a", false},
      {KeyFilter::WholeNumber, 7, "1000.00", "1000..0", false},
      {KeyFilter::WholeNumber, 7, "1000.00", "10000.00", false},  // past the length
      {KeyFilter::WholeNumber, 7, "1000.00", "1000.00", true},
      // A decimal field: one point, counted in the text the point goes into.
      {KeyFilter::Decimal, 7, "12.5", "12.55", true},
      {KeyFilter::Decimal, 7, "12.5", "12.5.", false},
      {KeyFilter::Decimal, 7, "12.5", "1.2.5", false},
      {KeyFilter::Decimal, 7, "12.5", ".", true},    // typed over the whole text
      {KeyFilter::Decimal, 7, "12.5", "1.5", true},  // the "2" deleted
      {KeyFilter::Decimal, 7, "12.5", "12.75", true},
      {KeyFilter::Decimal, 7, "125", "1.2.5", false},  // a paste of ".2."
      // A longer value the program set: shortened, never lengthened.
      {KeyFilter::WholeNumber, 7, "7499999925", "749999992", true},
      {KeyFilter::WholeNumber, 7, "7499999925", "7499999925", true},
      {KeyFilter::WholeNumber, 7, "7499999925", "74999999255", false},
      {KeyFilter::WholeNumber, 7, "7499999925", "7599999925", false},
      {KeyFilter::WholeNumber, 7, "7499999925", "1234567", true},
      // Text fields take what a keyboard types, never a control character.
      {KeyFilter::Printable, 30, "Ann", "Ann Lee", true},
      {KeyFilter::Printable, 30, "Ann", "Ann\xe9", true},
      {KeyFilter::Printable, 30, "Ann", "Ann\x85", false},
      {KeyFilter::Printable, 30, "Ann\x85", "Ann", true},
      {KeyFilter::None, 30, "Ann", "An-n", true},
      {KeyFilter::None, 30, "Ann", "Ann\nLee", false},
      {KeyFilter::None, 3, "Ann", "Anne", false},
  };
  for (const auto& c : cases) {
    const EntryField field("field", EntryRule{c.length, c.filter, 0, {}}, c.text);
    EXPECT_EQ(field.TakesEdit(c.edited), c.taken) << c.text << " -> " << c.edited;
  }
}
