#pragma once
// What a company file must hold for a game to start and play on it. Used on
// the maker's output before it is written and on the shipped markets.
#include <memory>
#include <string>
#include <vector>

#include "market/company.h"

class TimerC;

using CompanyList = std::vector<std::unique_ptr<CompanyC>>;

// Every problem found, one text each naming the company and the field; empty
// when the market is sound. Trading days are those of the calendar.
std::vector<std::string> MarketProblems(const CompanyList& companies, const TimerC& calendar);
