#include "market/company_index.h"

#include "market/company.h"

namespace {

CompanyC* Find(const std::unordered_map<std::string_view, CompanyC*>& index, std::string_view key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

CompanyIndex::CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  bySymbol_.reserve(companies.size());
  byName_.reserve(companies.size());
  // emplace keeps the first company with a key, as a search from the front does.
  for (const auto& company : companies) {
    bySymbol_.emplace(company->Stock.sSymbol, company.get());
    byName_.emplace(company->sName, company.get());
  }
}

CompanyC* CompanyIndex::WithSymbol(std::string_view symbol) const { return Find(bySymbol_, symbol); }

CompanyC* CompanyIndex::Named(std::string_view name) const { return Find(byName_, name); }
