/*
 * Keeps a selected row number valid over a list of option series that is rebuilt as the game moves
 * on. Every change of selection passes through Select, and row numbers become series through
 * SeriesOfRow, which looks them up in the current game state.
 */
#include "forms/available_options_model.h"

#include "game/game_session.h"
#include "market/company.h"

AvailableOptionsModel::AvailableOptionsModel(GameSession& session) : session_(session) {
  list_.Fill(session_.State());
  Select(1);
}

void AvailableOptionsModel::Fill() {
  list_.Fill(session_.State());
  // Selecting again checks the old number against the new list; if the list has become too short,
  // the selection is cleared.
  Select(selected_);
}

bool AvailableOptionsModel::AfterTradingDay() {
  if (!list_.RefreshAfterTradingDay(session_.State())) return false;
  Select(selected_);
  return true;
}

void AvailableOptionsModel::Select(int row) {
  selected_ = row >= 1 && row <= static_cast<int>(list_.Rows().size()) ? row : 0;
}

ActionResult AvailableOptionsModel::SelectSeries(const CompanyC* company, int seriesNumber) {
  const bool index = company == nullptr;
  for (int row = 1; row <= static_cast<int>(list_.Rows().size()); ++row) {
    const std::optional<OptionSeriesChoice> choice = SeriesOfRow(row);
    // For the index the company is ignored. Rows that name no series are passed over.
    if (choice && choice->isIndex == index && (index || choice->company == company) &&
        choice->seriesNumber == seriesNumber) {
      Select(row);
      return {true, {}};
    }
  }
  // A refusal leaves the earlier selection as it was.
  return {false,
          (index ? std::string("The index") : company->sName) + " has no option series on the Available Options list."};
}

std::optional<OptionSeriesChoice> AvailableOptionsModel::SelectedSeries() const {
  if (selected_ == 0) return std::nullopt;
  return SeriesOfRow(selected_);
}

std::optional<OptionSeriesChoice> AvailableOptionsModel::SeriesOfRow(int row) const {
  if (row < 1 || row > static_cast<int>(list_.Rows().size())) return std::nullopt;
  return AvailableOptionsList::SeriesOfRow(session_.State(), row);
}
