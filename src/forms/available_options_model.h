#pragma once
// The Available Options window's model: every listed option series, the row
// the player has selected, and the series "Buy options..." and "Sell
// options..." open the buy-or-sell window on.
#include <optional>
#include <string>
#include <vector>

#include "forms/form_model.h"
#include "game/available_options.h"

class CompanyC;
class GameSession;

class AvailableOptionsModel {
 public:
  // Lists the series as they stand now, with the first row selected.
  explicit AvailableOptionsModel(GameSession& session);

  const std::vector<AvailableOptionRow>& Rows() const { return list_.Rows(); }
  bool NoOptions() const { return list_.NoOptions(); }

  // Lists the series afresh; the selected row stays selected.
  void Fill();
  // After a trading day: listed afresh once the near-month series have
  // rolled; true when they were.
  bool AfterTradingDay();

  // The selected row, from 1; 0 when none is.
  int SelectedRow() const { return selected_; }
  // Selects the row (0 or a row outside the list: none).
  void Select(int row);
  // Selects the row of the series with this number of the company (none:
  // the index), or refuses when the list has no such row.
  ActionResult SelectSeries(const CompanyC* company, int seriesNumber);
  // The series of the selected row, which "Buy options..." and "Sell
  // options..." open; none when no row names one.
  std::optional<OptionSeriesChoice> SelectedSeries() const;
  // The series of a row (from 1); none outside the list.
  std::optional<OptionSeriesChoice> SeriesOfRow(int row) const;

 private:
  GameSession& session_;
  AvailableOptionsList list_;
  int selected_ = 0;
};
