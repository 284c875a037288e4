#pragma once
// The text of a number in the tools' JSON. Whole numbers a double holds
// exactly are written in full (2000000, not 2e+06), other finite values as
// their shortest round-trip text, and NaN and the infinities, which JSON
// has no number for, as the strings "NaN", "Infinity" and "-Infinity".
#include <cstddef>

bool IsWrittenWhole(double value);
// "NaN", "Infinity" or "-Infinity"; nullptr for a finite value.
const char* NonFiniteName(double value);

// The most characters NumberText writes.
inline constexpr std::size_t kMostNumberChars = 32;

// Writes the text of a finite value from `out`, which has room for
// kMostNumberChars; the end of what it wrote.
char* NumberText(double value, char* out);
