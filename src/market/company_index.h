#pragma once
// The companies of a list by stock symbol and by name, found without a search
// through the list: the first company of the list with each symbol and each
// name, as a search would find it. An index serves the list as it was when
// the index was made; a pass over the trade records makes one for the pass.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class CompanyC;

class CompanyIndex {
 public:
  explicit CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies);

  // nullptr when no company has it.
  CompanyC* WithSymbol(std::string_view symbol) const;
  CompanyC* Named(std::string_view name) const;

  // Views of the companies' own texts, sorted, the first company of the
  // list first among equal keys.
  using Entries = std::vector<std::pair<std::string_view, CompanyC*>>;

 private:
  Entries bySymbol_;
  Entries byName_;
};
