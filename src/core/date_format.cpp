#include "core/date_format.h"

#include <cstdio>

std::string ShortDate(const DateC& date) { return date.ShortDateText(); }

namespace {

// Writes the number's last `digits` decimal digits at `at`.
void PutDigits(char* at, int number, int digits) {
  for (int k = digits - 1; k >= 0; --k, number /= 10) at[k] = static_cast<char>('0' + number % 10);
}

}  // namespace

std::string IsoDate(const DateC& date) {
  // Digit by digit where every part fits its width: serve writes one for
  // every date of its answers and events.
  if (date.iYear >= 0 && date.iYear <= 9999 && date.bMonth <= 99 && date.iDay >= 0 && date.iDay <= 99) {
    std::string text = "0000-00-00";
    PutDigits(&text[0], date.iYear, 4);
    PutDigits(&text[5], date.bMonth, 2);
    PutDigits(&text[8], date.iDay, 2);
    return text;
  }
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.iYear, date.bMonth, date.iDay);
  return text;
}
