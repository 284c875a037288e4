#pragma once
// The companies of a list by stock symbol and by name, found without a search
// through the list: the first company of the list with each symbol and each
// name, as a search would find it. An index serves the list while the list
// stays as it is; a pass over the trade records makes one for the pass. Each
// of its two tables is made when it is first asked, so that a pass that looks
// companies up only by symbol, or only by name, makes only that table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CompanyC;

class CompanyIndex {
 public:
  explicit CompanyIndex(const std::vector<std::unique_ptr<CompanyC>>& companies);

  // nullptr when no company has it.
  CompanyC* WithSymbol(std::string_view symbol) const { return Symbols().Find(symbol).company; }
  CompanyC* Named(std::string_view name) const { return Names().Find(name).company; }
  // The same as Named, tried first at the place where the caller expects the
  // company (such as a trade record's hint): where the names are unique, the
  // company there is the one when it has the name, and nothing is hashed.
  CompanyC* Named(std::string_view name, std::size_t expected) const;
  // Where in the list the first company with the symbol stands; kNone when
  // no company has it.
  std::size_t SymbolPosition(std::string_view symbol) const { return Symbols().Find(symbol).position; }
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // No two companies share a stock symbol: a company with the symbol is the
  // first with it.
  bool SymbolsUnique() const { return !Symbols().Repeated(); }

 private:
  // An open-addressing table of views of the companies' own texts: one
  // allocation for the whole table; each slot keeps its key's hash, so that
  // a find compares the texts only where the hashes agree.
  class Table {
   public:
    struct Slot {
      std::string_view key;
      std::uint64_t hash = 0;
      CompanyC* company = nullptr;
      std::size_t position = kNone;
    };

    explicit Table(std::size_t keys);
    // Keeps the first company given a key.
    void Add(std::string_view key, CompanyC* company, std::size_t position);
    // The key's slot, or an empty one (no company, position kNone).
    const Slot& Find(std::string_view key) const;
    // A key was given more than once.
    bool Repeated() const { return repeated_; }

   private:
    std::vector<Slot> slots_;
    bool repeated_ = false;
  };

  const Table& Symbols() const;
  const Table& Names() const;

  const std::vector<std::unique_ptr<CompanyC>>& companies_;
  mutable std::optional<Table> bySymbol_;
  mutable std::optional<Table> byName_;
};
