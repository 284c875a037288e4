#pragma once
// The buy-or-sell-options window's model: an opening purchase or an opening
// sale (writing) of contracts in one listed series, with the quick analysis
// of what the order costs or brings in and what exercise would make of it.
#include <cstdint>
#include <string>

#include "forms/form_model.h"
#include "game/available_options.h"
#include "game/option_entry.h"

class CompanyC;
class GameSession;

class OpeningOptionModel : public FormModel {
 public:
  // Opens on the series as the Available Options list gives it: one
  // contract at the series' last premium, no limit, "AON", "GTC", analysed.
  // action: tkLongOption (buy) or tkShortOption (sell/write).
  OpeningOptionModel(GameSession& session, const OptionSeriesChoice& series, std::uint8_t action);

  const std::string& Caption() const { return caption_; }
  bool IsIndex() const { return opened_.isIndex; }
  std::uint8_t Action() const { return opened_.action; }
  // The underlying of an equity option; none for the index.
  CompanyC* Company() const { return company_; }

  EntryField& Quantity() { return *quantity_; }
  EntryField& Premium() { return *premium_; }
  EntryField& PriceLimit() { return *priceLimit_; }
  const QuickAnalysis& Analysis() const { return analysis_; }
  // How many times the analysis has been computed afresh: a window need
  // show it again only when this has changed.
  std::uint64_t Analyses() const { return analyses_; }

  // The Buy or Sell button: records the order, or refuses it with a beep
  // and the message on the status line.
  ActionResult Place();

 protected:
  void Analyse() override;
  void FieldLeft(EntryField& field) override;

 private:
  // The form as the fields and choices stand now.
  OpeningOrderForm Form() const;
  std::string QuantityExit(const std::string& text);

  GameSession& session_;
  CompanyC* company_;
  OpeningOrderForm opened_;
  std::string caption_;
  // The broker's restriction, shown once the cut quantity is in its field.
  std::string restriction_;
  EntryField* quantity_;
  EntryField* premium_;
  EntryField* priceLimit_;
  ChoiceField* fillHow_;
  ChoiceField* timeLimit_;
  QuickAnalysis analysis_;
  std::uint64_t analyses_ = 0;
};
