#include "core/date_format.h"

#include <cstdio>

std::string ShortDate(const DateC& date) { return date.ShortDateText(); }

std::string IsoDate(const DateC& date) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.iYear, date.bMonth, date.iDay);
  return text;
}
