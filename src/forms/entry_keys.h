#pragma once
// Keyboard rules of the entry fields that take numbers: which typed
// characters a field keeps, and what the arrow keys do to its value. The
// windows apply them to each key, serve to each text a request types in.
#include <cstddef>
#include <optional>
#include <string>

inline constexpr char kEnterChar = 13;
inline constexpr char kBackspaceChar = 8;

// Printable: a text field that holds only the printable characters of
// Latin-1, as a keyboard types them.
enum class KeyFilter { None, WholeNumber, Decimal, Printable };

// Digits, Enter and Backspace.
bool FilterWholeNumberKey(char typed);
// Digits, one decimal point, Enter and Backspace.
bool FilterDecimalKey(char typed, const std::string& text);
// A printable Latin-1 character, or a control key (Enter, Backspace, a
// shortcut), which edits the text rather than going into it; not NUL, which
// the windows type for a character beyond Latin-1.
bool FilterPrintableKey(char typed);
// Whether the filter keeps the key typed into a field holding text.
bool FilterKey(KeyFilter filter, char typed, const std::string& text);
// Whether typing the text key by key into an emptied field keeps every key;
// a control character is never a typed character.
bool FilterKeeps(KeyFilter filter, const std::string& text);
// The same for typing the text key by key into a field holding `into`.
bool FilterKeepsTypedInto(KeyFilter filter, const std::string& typed, std::string into);

enum class ArrowKey { None, Left = 37, Up = 38, Right = 39, Down = 40 };

struct ArrowResult {
  std::optional<double> value;  // the new value; none when the key does not act
  std::string error;            // set when the text is not a number
};
// Up and Right add the step, Down and Left take it off, not below 0.
ArrowResult ArrowStep(const std::string& text, ArrowKey key, double step);
