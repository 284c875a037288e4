#include "core/date_format.h"

#include <cstdio>

std::string ShortDate(const DateC& date) { return date.ShortDateText(); }

std::string IsoDate(const DateC& date) {
  const int year = date.iYear;
  const int month = date.bMonth;
  const int day = date.iDay;
  if (year < 0 || year > 9999 || month > 99 || day < 0 || day > 99) {
    // A date no game reaches, as the formatted print gives it.
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
  }
  // Digit by digit: serve writes a date for every position on every observe.
  std::string text = "0000-00-00";
  const int parts[] = {year / 100, year % 100, month, day};
  const std::size_t places[] = {0, 2, 5, 8};
  for (std::size_t i = 0; i < 4; ++i) {
    text[places[i]] = static_cast<char>('0' + parts[i] / 10);
    text[places[i] + 1] = static_cast<char>('0' + parts[i] % 10);
  }
  return text;
}
