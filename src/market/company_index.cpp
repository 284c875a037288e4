#include "market/company_index.h"

#include <functional>

#include "market/company.h"

CompanyIndex::Table::Table(std::size_t keys) {
  // A power of two at least twice the keys: probes stay short and end at an
  // empty slot.
  std::size_t size = 4;
  while (size < 2 * keys) size *= 2;
  slots_.resize(size);
}

std::size_t CompanyIndex::Table::First(std::string_view key) const {
  return std::hash<std::string_view>{}(key) & (slots_.size() - 1);
}

void CompanyIndex::Table::Add(std::string_view key, CompanyC* company) {
  for (std::size_t i = First(key);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[i];
    if (!slot.company) {
      slot = {key, company};
      return;
    }
    if (slot.key == key) {
      repeated_ = true;
      return;
    }
  }
}

CompanyC* CompanyIndex::Table::Find(std::string_view key) const {
  for (std::size_t i = First(key);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (!slot.company) return nullptr;
    if (slot.key == key) return slot.company;
  }
}

CompanyIndex::CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies)
    : bySymbol_(companies.size()), byName_(companies.size()) {
  for (const auto& company : companies) {
    bySymbol_.Add(company->Stock.sSymbol, company.get());
    byName_.Add(company->sName, company.get());
  }
}
