#pragma once
// The broker window's model: the twenty values of the broker's commission
// and margin schedules as entry fields, and OK, which stores them back.
#include <array>
#include <string_view>

#include "forms/form_model.h"
#include "trading/broker_fields.h"

class GameSession;

// The fields' names, in storing order: the members a serve request gives
// them in.
extern const std::array<std::string_view, kBrokerFieldCount> kBrokerFieldNames;

// The schedule values' places in storing order (see BrokerFieldTexts).
enum BrokerField {
  kStockMin,
  kStockBase,
  kStockPriceForMin,
  kStockComm1,
  kMarg1 = kStockComm1 + 6,
  kEqOpBase = kMarg1 + 3,
  kEqOpComm1,
  kIdxOpBase = kEqOpComm1 + 5,
  kIdxOpComm1
};
// A margin percentage, three characters, rather than an amount of seven.
bool IsBrokerPercentage(int index);

class BrokerScheduleModel : public FormModel {
 public:
  // Opens on the broker's schedules (empty fields when no game is open).
  explicit BrokerScheduleModel(GameSession& session);

  // The field of the schedule value at this place in storing order.
  EntryField& Value(int index) { return *values_[static_cast<std::size_t>(index)]; }
  // OK: stores every field into the schedules. A field that is no number is
  // refused with its conversion message; the fields before it are stored and
  // FailedField names it.
  ActionResult Ok();
  int FailedField() const { return failedField_; }

 private:
  GameSession& session_;
  std::array<EntryField*, kBrokerFieldCount> values_{};
  int failedField_ = -1;
};
