/*
 * Closes or exercises a held option position that it knows by serial rather than by pointer, so
 * each use looks the record up again and copes with its being gone. Leaving a field runs its exit
 * rule and then Analyse, which stores the commission that Place later hands over with the field
 * texts.
 */
#include "forms/closing_option_model.h"

#include "core/host.h"
#include "core/number_text.h"
#include "forms/stock_order_model.h"
#include "game/game_session.h"
#include "game/option_entry.h"
#include "game/trade_record_lookup.h"
#include "trading/trade_record.h"

namespace {
constexpr double kQuantityStep = 1;
constexpr double kPremiumStep = 0.125;
}  // namespace

ClosingOptionModel::ClosingOptionModel(GameSession& session, const TradeRecordC& position, std::uint8_t action)
    : session_(session),
      serial_(position.Serial()),
      action_(action),
      openingQuantity_(position.liQuantity),
      caption_(SecondaryOrderCaption(position, action)) {
  // The rule outlives the constructor's position argument, so it captures the model and asks
  // Position each time. Once the position is gone the text stays as typed. openingQuantity_ keeps
  // the quantity held when the window opened.
  const auto quantityExit = [this](const std::string& text) {
    const TradeRecordC* held = Position();
    return held ? ClosingQuantityExit(text, *held, openingQuantity_) : text;
  };
  quantity_ = &AddField("quantity", EntryRule{kOrderFieldLength, KeyFilter::WholeNumber, kQuantityStep, quantityExit},
                        IntToText(position.liQuantity));
  if (!IsExercise()) {
    const auto premiumExit = [this](const std::string& text) {
      const TradeRecordC* held = Position();
      return held ? ClosingPremiumExit(text, *held) : text;
    };
    premium_ = &AddField("premium", EntryRule{kOrderFieldLength, KeyFilter::Decimal, kPremiumStep, premiumExit},
                         FloatToText(position.dPrice));
  }
  Analyse();
}

bool ClosingOptionModel::IsExercise() const { return IsExerciseAction(action_); }

const TradeRecordC* ClosingOptionModel::Position() const {
  const TradeRecordC* position = FindTradeRecord(session_.State(), serial_);
  // A finished record counts as gone, even though it can still be found.
  return position && !position->bFinished ? position : nullptr;
}

std::string ClosingOptionModel::PremiumText() const { return premium_ ? premium_->Text() : std::string(); }

void ClosingOptionModel::FieldLeft(EntryField& /*field*/) { Analyse(); }

void ClosingOptionModel::Analyse() {
  if (!session_.GameIsOpen()) return;
  ClosingOrderAnalysis result =
      AnalyseClosingOrder(session_.State(), serial_, action_, quantity_->Text(), PremiumText());
  // Set before the held check, so that the message of a lost position reaches the status line.
  SetStatus(std::move(result.status));
  // A position that is gone keeps its last analysis beside the message.
  if (!result.held) return;
  analysis_ = std::move(result.result.analysis);
  ++analyses_;
  commission_ = result.result.orderCommission;
}

ActionResult ClosingOptionModel::Place() {
  // The commission is that of the last analysis that found the position; Edit alone does not renew
  // it, while Leave and Recompute analyse again.
  const std::string refusal = PlaceSecondaryOrder(session_.State(), session_.context.host, serial_, action_,
                                                  quantity_->Text(), PremiumText(), commission_);
  if (refusal.empty()) return {true, {}};
  session_.context.host.Beep();
  SetStatus(refusal);
  Changed();
  return {false, refusal};
}
