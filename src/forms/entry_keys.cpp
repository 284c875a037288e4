/*
 * Judges typed characters one at a time against a field's filter and works out arrow key steps.
 * Whole texts go through the same key rules, with the text growing as each character is accepted,
 * so typing and pasting get the same answer.
 */
#include "forms/entry_keys.h"

#include <algorithm>

#include "core/number_text.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool FilterWholeNumberKey(char typed) { return IsDigit(typed) || typed == kEnterChar || typed == kBackspaceChar; }

bool FilterDecimalKey(char typed, const std::string& text) {
  if (typed == '.') return text.find('.') == std::string::npos;
  return FilterWholeNumberKey(typed);
}

bool FilterPrintableKey(char typed) {
  // Where char is signed, Latin-1 letters are negative and would fail both comparisons without the
  // cast.
  const auto c = static_cast<unsigned char>(typed);
  // NUL is no key: it stands for a character beyond Latin-1.
  return (c > 0 && c < 0x80) || c >= 0xA0;
}

bool FilterKey(KeyFilter filter, char typed, const std::string& text) {
  switch (filter) {
    case KeyFilter::WholeNumber: return FilterWholeNumberKey(typed);
    case KeyFilter::Decimal: return FilterDecimalKey(typed, text);
    case KeyFilter::Printable: return FilterPrintableKey(typed);
    case KeyFilter::None: break;
  }
  return true;
}

bool FilterKeeps(KeyFilter filter, const std::string& text) { return FilterKeepsTypedInto(filter, text, {}); }

bool FilterKeepsTypedInto(KeyFilter filter, const std::string& typed, std::string into) {
  // For Decimal, "1.2.3" typed into an empty field fails at its second point, because into already
  // holds "1.2". This test comes before the filter, which would let Enter and Backspace through.
  for (char c : typed) {
    // Enter, Backspace, Tab and the other control keys edit or leave a
    // field; no line holds them as characters.
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    if (!FilterKey(filter, c, into)) return false;
    into += c;
  }
  return true;
}

ArrowResult ArrowStep(const std::string& text, ArrowKey key, double step) {
  ArrowResult result;
  if (key == ArrowKey::None) return result;
  const std::optional<double> value = TextToFloat(text, &result.error);
  if (!value) return result;
  if (key == ArrowKey::Up || key == ArrowKey::Right) {
    result.value = *value + step;
  } else {
    // With a step of 100, 250 goes down to 150, but 50 stops at 0.
    result.value = std::max(0.0, *value - step);
  }
  return result;
}
