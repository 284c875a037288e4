#pragma once
// Prices are kept in eighths; levels, rates and most amounts in twentieths.

// The smallest multiple of 1/8 not below x (toward positive infinity for
// negative x), decided on the double's own fractional part.
double RoundUpToEighth(double x);
// The same with the step 0.05.
double RoundUpToTwentieth(double x);

// A value the player typed, raised to the next eighth or twentieth as decided
// on the decimal that was typed (the value's general number text) rather than
// on the binary double: "12.3" stays 12.3 with twentieths, where the double
// 12.3 lies a hair above 12.3 and RoundUpToTwentieth gives 12.35. Field exits
// that round an entered number use these.
double RoundTypedUpToEighth(double typed);
double RoundTypedUpToTwentieth(double typed);
