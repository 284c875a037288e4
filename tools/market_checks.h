#pragma once
// What a company file must hold for a game to start and play on it. Used on
// the maker's output before it is written and on the shipped markets.
#include <string>
#include <vector>

#include "market_file.h"

class TimerC;

// Every problem found, one text each naming the company and the field; empty
// when the market is sound. Trading days are those of the calendar.
std::vector<std::string> MarketProblems(const CompanyList& companies, const TimerC& calendar);
