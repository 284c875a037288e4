#pragma once
// Whether no two companies of a list share a stock symbol, remembered with
// the symbols it was worked out for: the day's pass asks it every trading
// day of a game whose companies stay as they are, and an answer for the same
// symbols needs no index. Other symbols, or another list, ask the index.
#include <memory>
#include <string>
#include <vector>

class CompanyC;
class CompanyIndex;

class SymbolUniqueness {
 public:
  // The index is of the same companies.
  bool Of(const std::vector<std::unique_ptr<CompanyC>>& companies, const CompanyIndex& index);

 private:
  bool Remembered(const std::vector<std::unique_ptr<CompanyC>>& companies) const;

  bool known_ = false;
  bool unique_ = false;
  std::vector<std::string> symbols_;
};
