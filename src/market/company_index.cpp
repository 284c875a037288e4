#include "market/company_index.h"

#include <algorithm>

#include "market/company.h"

namespace {

bool KeyBefore(const CompanyIndex::Entries::value_type& a, const CompanyIndex::Entries::value_type& b) {
  return a.first < b.first;
}

// Sorted by key; a stable sort keeps the list's order among equal keys.
template <class Key>
CompanyIndex::Entries SortedBy(const std::vector<std::unique_ptr<CompanyC>>& companies, Key key) {
  CompanyIndex::Entries entries;
  entries.reserve(companies.size());
  for (const auto& company : companies) entries.emplace_back(key(*company), company.get());
  std::stable_sort(entries.begin(), entries.end(), KeyBefore);
  return entries;
}

CompanyC* Find(const CompanyIndex::Entries& entries, std::string_view key) {
  const auto found = std::lower_bound(entries.begin(), entries.end(), CompanyIndex::Entries::value_type{key, nullptr},
                                      KeyBefore);
  return found != entries.end() && found->first == key ? found->second : nullptr;
}

}  // namespace

CompanyIndex::CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies)
    : bySymbol_(SortedBy(companies, [](const CompanyC& c) { return std::string_view(c.Stock.sSymbol); })),
      byName_(SortedBy(companies, [](const CompanyC& c) { return std::string_view(c.sName); })) {}

CompanyC* CompanyIndex::WithSymbol(std::string_view symbol) const { return Find(bySymbol_, symbol); }

CompanyC* CompanyIndex::Named(std::string_view name) const { return Find(byName_, name); }
