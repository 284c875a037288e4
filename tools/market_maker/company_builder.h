#pragma once
// Turns one company of a market description into a game company: generated
// histories, statistics, insider, option series and statements.
#include <cstdint>
#include <memory>
#include <string>

#include "market/company.h"
#include "market_description.h"

struct GameContext;
class TimerC;

struct BuiltCompany {
  std::unique_ptr<CompanyC> company;  // set only when there is no error
  std::string error;                  // "line N: ..."
};

// The company's random numbers come from the market's seed and the company's
// symbol, so adding, removing or moving one company leaves the others as
// they were.
BuiltCompany BuildCompany(const CompanyDescription& description, std::uint32_t marketSeed, const TimerC& calendar,
                          GameContext& context);
