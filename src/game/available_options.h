#pragma once
// The list of every option series the player can trade: the eight series of
// each company that trades options, company after company in list order,
// then the eight series of the composite index. Row r of the list (from 1)
// is series ((r - 1) mod 8) + 1 of its underlying.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"

class CompanyC;
class GameState;
class OptnSeriesCntrC;

inline constexpr int kAvailableOptionsColumns = 7;
using AvailableOptionRow = std::array<std::string, kAvailableOptionsColumns>;

// "Series", "Expiry Date", "Strike", "Type", "Last", "Volume", "Open Int".
const AvailableOptionRow& AvailableOptionsHeader();
// What the first row's second column says when no company trades options.
inline constexpr const char* kNoOptionsText = "No options";

// The underlying and number of one listed series.
struct OptionSeriesChoice {
  bool isIndex = false;
  CompanyC* company = nullptr;  // the equity series' company; none for the index
  int seriesNumber = 1;
};

// The series the list shows of one underlying, a company or (none) the
// index: its container, or none when the list shows no series of it (a
// company that trades no options; the index while no company trades any).
const OptnSeriesCntrC* ListedSeriesOf(const GameState& state, const CompanyC* company);

class AvailableOptionsList {
 public:
  // Builds the rows from the series as they stand now and remembers the
  // near expiry they were listed with.
  void Fill(const GameState& state);
  // After a trading day: the rows are built again only once today is past
  // the near expiry of the listed series (they have rolled); true when they were.
  bool RefreshAfterTradingDay(const GameState& state);

  // The data rows; empty when no company trades options.
  const std::vector<AvailableOptionRow>& Rows() const { return rows_; }
  bool NoOptions() const { return rows_.empty(); }

  // The series a data row opens; none for a row outside the list.
  static std::optional<OptionSeriesChoice> SeriesOfRow(GameState& state, int row);

 private:
  std::vector<AvailableOptionRow> rows_;
  DateC nearExpiry_;
};
