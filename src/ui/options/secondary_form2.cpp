/*
 * Runs the order window for closing or exercising an option position already held. The position is
 * remembered by its serial and looked up again when needed, since it may finish while the window
 * is open. Recompute also stores the commission of the last analysis, which ActionButtonClick
 * hands over with the order, so an analysis must come before an order; the constructor runs the
 * first one.
 */
#include "ui/options/secondary_form2.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/number_text.h"
#include "game/closing_analysis.h"
#include "game/game_state.h"
#include "game/option_entry.h"
#include "game/trade_record_lookup.h"
#include "ui/frame/text_convert.h"
#include "ui/options/quick_analysis_view.h"

namespace {
// Help topics: closing orders, exercise.
int ClosingHelp(std::uint8_t action) { return IsExerciseAction(action) ? 125 : 120; }
}  // namespace

TSecondaryForm2::TSecondaryForm2(WindowServices& services, HostInterface& host, GameState& state,
                                 const TradeRecordC& position, std::uint8_t action,
                                 const UnderlyingWindows& underlying)
    : TOptionOrderForm(services, ToQt(SecondaryOrderCaption(position, action)), ClosingHelp(action), underlying,
                       position.bIsIndex ? nullptr : PositionCompany(state, position)),
      host_(host),
      state_(state),
      serial_(position.Serial()),
      action_(action),
      openingQuantity_(position.liQuantity) {
  HideOrderTerms();
  // The hidden premium field is still filled below and still read by Recompute and by the order.
  if (IsExerciseAction(action)) HidePremium();
  SetFieldText(QuantityEdit(), IntToText(position.liQuantity));
  SetFieldText(PremiumEdit(), FloatToText(position.dPrice));
  ActionButton()->setText(IsExerciseAction(action) ? QStringLiteral("Exer") : QStringLiteral("Close"));
  Recompute();
}

// Gives null both for a record that is not found and for one already finished, so callers need a
// single test.
const TradeRecordC* TSecondaryForm2::Position() const {
  const TradeRecordC* position = FindTradeRecord(state_, serial_);
  return position && !position->bFinished ? position : nullptr;
}

void TSecondaryForm2::Recompute() {
  const ClosingOrderAnalysis result =
      AnalyseClosingOrder(state_, serial_, action_, FieldText(QuantityEdit()), FieldText(PremiumEdit()));
  ShowStatus(result.status);
  // A position that is gone keeps its last analysis beside the message.
  if (!result.held) return;
  Analysis()->Show(result.result.analysis);
  commission_ = result.result.orderCommission;
}

void TSecondaryForm2::QuantityExit() {
  if (const TradeRecordC* position = Position()) {
    // Takes the quantity held when the window opened as well as the position as it is now, as the
    // two may differ by then.
    SetFieldText(QuantityEdit(), ClosingQuantityExit(FieldText(QuantityEdit()), *position, openingQuantity_));
  }
  Recompute();
}

void TSecondaryForm2::PremiumExit() {
  // With the position gone, the text stays as typed, and Recompute puts up the status message.
  if (const TradeRecordC* position = Position()) {
    SetFieldText(PremiumEdit(), ClosingPremiumExit(FieldText(PremiumEdit()), *position));
  }
  Recompute();
}

void TSecondaryForm2::ActionButtonClick() {
  const std::string refusal = PlaceSecondaryOrder(state_, host_, serial_, action_, FieldText(QuantityEdit()),
                                                  FieldText(PremiumEdit()), commission_);
  // As with opening orders, an empty string means success; a refusal leaves the window open with
  // its entries.
  if (refusal.empty()) {
    CloseWindow();
    return;
  }
  services_.Beep();
  ShowStatus(refusal);
}
