/*
 * Finds companies by stock symbol or name through two hash tables, each filled from the company
 * list on its first lookup and kept from then on. The slots hold views of the companies' own texts
 * and their list positions, so an index must not outlive a change to the list, a symbol or a name.
 */
#include "market/company_index.h"

#include <functional>

#include "market/company.h"

CompanyIndex::Table::Table(std::size_t keys) {
  // A power of two at least twice the keys: probes stay short and end at an
  // empty slot.
  std::size_t size = 4;
  while (size < 2 * keys) size *= 2;
  // Five keys ask for 10 slots and get 16. The power of two also lets Add and Find wrap a probe
  // with a mask.
  slots_.resize(size);
}

void CompanyIndex::Table::Add(std::string_view key, CompanyC* company, std::size_t position) {
  const std::uint64_t hash = std::hash<std::string_view>{}(key);
  for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[i];
    if (!slot.company) {
      slot = {key, hash, company, position};
      return;
    }
    if (slot.hash == hash && slot.key == key) {
      repeated_ = true;
      return;
    }
  }
}

const CompanyIndex::Table::Slot& CompanyIndex::Table::Find(std::string_view key) const {
  const std::uint64_t hash = std::hash<std::string_view>{}(key);
  for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (!slot.company || (slot.hash == hash && slot.key == key)) return slot;
  }
}

CompanyIndex::CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies) : companies_(companies) {}

const CompanyIndex::Table& CompanyIndex::Symbols() const {
  if (!bySymbol_) {
    bySymbol_.emplace(companies_.size());
    for (std::size_t i = 0; i < companies_.size(); ++i)
      bySymbol_->Add(companies_[i]->Stock.sSymbol, companies_[i].get(), i);
  }
  return *bySymbol_;
}

const CompanyIndex::Table& CompanyIndex::Names() const {
  if (!byName_) {
    byName_.emplace(companies_.size());
    for (std::size_t i = 0; i < companies_.size(); ++i) byName_->Add(companies_[i]->sName, companies_[i].get(), i);
  }
  return *byName_;
}

CompanyC* CompanyIndex::Named(std::string_view name, std::size_t expected) const {
  const Table& names = Names();
  // With a repeated name the company at the expected place could be a later one, so the table,
  // which keeps the first, has to answer.
  if (!names.Repeated() && expected < companies_.size() && companies_[expected]->sName == name)
    return companies_[expected].get();
  return names.Find(name).company;
}
