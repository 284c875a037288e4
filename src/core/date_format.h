#pragma once
// The ways a table writes its dates: as the windows show them ("3/19/6") or
// as ISO 8601 ("0006-03-19") for files other programs read.
#include <string>

#include "core/date.h"

using DateFormat = std::string (*)(const DateC& date);

std::string ShortDate(const DateC& date);
std::string IsoDate(const DateC& date);
