#pragma once
// taviro-tool make-market: writes a company file from a market description.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "headless/subcommand.h"

inline constexpr const char* kMakeMarketSummary =
    "DESCRIPTION OUTPUT.cos [--seed N]  write a company file from a market description";

int RunMakeMarket(const SubcommandArgs& args, std::ostream& out, std::ostream& err);

// The company file of a description text, or the errors that stop it (each
// "line N: ..."); a seed given here replaces the description's.
struct MadeMarket {
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> errors;
  int companyCount = 0;
};
MadeMarket MakeMarket(const std::string& description, std::optional<std::uint32_t> seed = std::nullopt);
