#include "market/company_index.h"

#include "market/company.h"

namespace {

// FNV-1a: a few instructions a byte for the short symbols and names, inline
// where the library's hash is a call.
std::uint64_t KeyHash(std::string_view key) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

}  // namespace

CompanyIndex::Table::Table(std::size_t keys) {
  // A power of two at least twice the keys: probes stay short and end at an
  // empty slot.
  std::size_t size = 4;
  while (size < 2 * keys) size *= 2;
  slots_.resize(size);
}

void CompanyIndex::Table::Add(std::string_view key, CompanyC* company, std::size_t position) {
  const std::uint64_t hash = KeyHash(key);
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
  const std::uint64_t hash = KeyHash(key);
  for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (!slot.company || (slot.hash == hash && slot.key == key)) return slot;
  }
}

CompanyIndex::CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies)
    : bySymbol_(companies.size()), byName_(companies.size()) {
  for (std::size_t i = 0; i < companies.size(); ++i) {
    bySymbol_.Add(companies[i]->Stock.sSymbol, companies[i].get(), i);
    byName_.Add(companies[i]->sName, companies[i].get(), i);
  }
}
