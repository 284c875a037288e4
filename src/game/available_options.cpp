/*
 * Lists the option series as rows of text and turns a row number back into the series it shows.
 * Both directions rest on one layout: a block of kSeriesCount rows for each company trading
 * options, in the order of the state's companies, then one block for the index. SeriesOfRow works
 * from the state, not the stored rows, so it agrees with them while the same companies trade
 * options as at the last Fill.
 */
#include "game/available_options.h"

#include "core/number_text.h"
#include "game/game_state.h"

namespace {

const char* const kIndexName = "Index";

AvailableOptionRow RowOf(const std::string& underlying, const OptSeriesC& series) {
  // A copy, so that RefreshText leaves the series' own date alone.
  DateC expiry = series.ExpiryDate;
  return {underlying,
          expiry.RefreshText(),
          FloatToText(series.dStrike),
          series.bIsPut ? "Put" : "Call",
          FloatToText(series.dLastPremium),
          IntToText(series.liVolume),
          IntToText(series.liOpenInterest)};
}

void AddRows(std::vector<AvailableOptionRow>& rows, const std::string& underlying, const OptnSeriesCntrC& container) {
  // Series count from 1, and each underlying must add exactly kSeriesCount rows for SeriesOfRow to
  // divide correctly.
  for (int k = 1; k <= kSeriesCount; ++k) rows.push_back(RowOf(underlying, container.At(k)));
}

std::vector<CompanyC*> CompaniesWithOptions(const GameState& state) {
  std::vector<CompanyC*> companies;
  for (const auto& company : state.Companies) {
    if (company->ffTradesStockOptions) companies.push_back(company.get());
  }
  return companies;
}

}  // namespace

const AvailableOptionRow& AvailableOptionsHeader() {
  // The titles follow the order in which RowOf fills a row.
  static const AvailableOptionRow header{"Series", "Expiry Date", "Strike", "Type", "Last", "Volume", "Open Int"};
  return header;
}

void AvailableOptionsList::Fill(const GameState& state) {
  rows_.clear();
  const std::vector<CompanyC*> companies = CompaniesWithOptions(state);
  // Without equity options the list shows none at all, not even the index's.
  if (companies.empty()) return;
  for (const CompanyC* company : companies) AddRows(rows_, company->Stock.sSymbol, company->EquityOptions);
  // Every listed series of every underlying shares the two expiry dates.
  nearExpiry_ = companies.front()->EquityOptions.At(1).ExpiryDate;
  AddRows(rows_, kIndexName, *state.IndexOptions);
}

const OptnSeriesCntrC* ListedSeriesOf(const GameState& state, const CompanyC* company) {
  // No company means the index, whose series count as listed only while some company trades
  // options, the same condition Fill applies.
  if (company) return company->ffTradesStockOptions ? &company->EquityOptions : nullptr;
  for (const auto& listed : state.Companies) {
    if (listed->ffTradesStockOptions) return state.IndexOptions.get();
  }
  return nullptr;
}

bool AvailableOptionsList::RefreshAfterTradingDay(const GameState& state) {
  // On the near expiry date itself the list stays; it is rebuilt once today is past it.
  if (!state.Timer->Today.IsLaterThan(nearExpiry_)) return false;
  Fill(state);
  return true;
}

std::optional<OptionSeriesChoice> AvailableOptionsList::SeriesOfRow(GameState& state, int row) {
  const std::vector<CompanyC*> companies = CompaniesWithOptions(state);
  if (companies.empty() || row < 1) return std::nullopt;
  // Rows count from 1, hence the subtraction: row kSeriesCount is still the last series of the
  // first underlying, and the row after it is series 1 of the second.
  const std::size_t underlying = static_cast<std::size_t>((row - 1) / kSeriesCount);
  OptionSeriesChoice choice;
  choice.seriesNumber = (row - 1) % kSeriesCount + 1;
  if (underlying < companies.size()) {
    choice.company = companies[underlying];
  } else if (underlying == companies.size()) {
    // The block just after the last company belongs to the index; anything further down is no row.
    choice.isIndex = true;
  } else {
    return std::nullopt;
  }
  return choice;
}
