/*
 * Caches the index's answer beside a copy of the symbols in list order, and asks again when
 * Remembered finds a difference.
 */
#include "market/symbol_uniqueness.h"

#include "market/company.h"
#include "market/company_index.h"

bool SymbolUniqueness::Of(const std::vector<std::unique_ptr<CompanyC>>& companies, const CompanyIndex& index) {
  if (!Remembered(companies)) {
    symbols_.clear();
    for (const auto& company : companies) symbols_.push_back(company->Stock.sSymbol);
    unique_ = index.SymbolsUnique();
    known_ = true;
  }
  return unique_;
}

// Compares place by place, so the same symbols in another order also count as changed.
bool SymbolUniqueness::Remembered(const std::vector<std::unique_ptr<CompanyC>>& companies) const {
  if (!known_ || symbols_.size() != companies.size()) return false;
  for (std::size_t i = 0; i < companies.size(); ++i)
    if (companies[i]->Stock.sSymbol != symbols_[i]) return false;
  return true;
}
