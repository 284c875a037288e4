#pragma once
// The closing-out and exercise window's model: a closing sale of bought
// options, a closing purchase of written ones, or the exercise of bought
// calls or puts, with the quick analysis of the result. The order goes into
// the position's own record, found again by its serial.
#include <cstdint>
#include <string>

#include "forms/form_model.h"
#include "options/quick_analysis.h"

class GameSession;
class TradeRecordC;

class ClosingOptionModel : public FormModel {
 public:
  // Opens on the position as the trading account's Close Out or Exercise
  // gives it: the whole position, at the opening premium, analysed. action:
  // tkClosingSale, tkClosingPurchase, tkExerciseCall or tkExercisePut. An
  // exercise has no premium field.
  ClosingOptionModel(GameSession& session, const TradeRecordC& position, std::uint8_t action);

  const std::string& Caption() const { return caption_; }
  std::uint8_t Action() const { return action_; }
  bool IsExercise() const;
  std::uint64_t PositionSerial() const { return serial_; }

  EntryField& Quantity() { return *quantity_; }
  // None for an exercise.
  EntryField* Premium() { return premium_; }
  const QuickAnalysis& Analysis() const { return analysis_; }
  // How many times the analysis has been computed afresh: a window need
  // show it again only when this has changed.
  std::uint64_t Analyses() const { return analyses_; }
  // The commission of the latest analysis, which the order takes.
  double OrderCommission() const { return commission_; }

  // The Close or Exer button: stores the order in the position, or refuses
  // it with a beep and the message on the status line.
  ActionResult Place();

 protected:
  void Analyse() override;
  void FieldLeft(EntryField& field) override;

 private:
  // The position while it is held; none once it is gone.
  const TradeRecordC* Position() const;
  std::string PremiumText() const;

  GameSession& session_;
  std::uint64_t serial_;
  std::uint8_t action_;
  std::int32_t openingQuantity_;
  std::string caption_;
  EntryField* quantity_;
  EntryField* premium_ = nullptr;
  QuickAnalysis analysis_;
  std::uint64_t analyses_ = 0;
  double commission_ = 0.0;
};
