#pragma once
// Prices are kept in eighths; levels, rates and most amounts in twentieths.

// The smallest multiple of 1/8 not below x (toward positive infinity for
// negative x), decided on the double's own fractional part.
double RoundUpToEighth(double x);
// The same with the step 0.05.
double RoundUpToTwentieth(double x);
