/*
 * Carries the broker's schedule values into entry fields and back by one shared index: place k
 * picks the text, the name, the typing rule and the slot in values_. The constructor reads the
 * schedules once as texts, the player's edits change those texts alone, and Ok hands the whole set
 * to StoreBrokerFields.
 */
#include "forms/broker_schedule_model.h"

#include "game/game_session.h"

namespace {
constexpr std::size_t kValueLength = 7;
constexpr std::size_t kPercentLength = 3;

// Places 3 to 8, 13 to 17 and 19, which take a decimal point. Each range stops at the next group's
// first enumerator, so place 12, the equity option base, stays a whole number.
bool IsRate(int k) {
  return (k >= kStockComm1 && k < kMarg1) || (k >= kEqOpComm1 && k < kIdxOpBase) || k == kIdxOpComm1;
}
}  // namespace

bool IsBrokerPercentage(int index) { return index >= kMarg1 && index < kEqOpBase; }

// Must follow the order of BrokerField, as the constructor uses one k for name and text: margin1
// sits at 9, which is kMarg1 (3 + 6). Leaving a name out would still compile, but would shift the
// later ones and leave the last empty.
const std::array<std::string_view, kBrokerFieldCount> kBrokerFieldNames{"stockMinimum",
                                                                        "stockBase",
                                                                        "stockPriceForMinimum",
                                                                        "stockPerShare1",
                                                                        "stockPerShare2",
                                                                        "stockPerShare3",
                                                                        "stockPerShare4",
                                                                        "stockPerShare5",
                                                                        "stockPerShare6",
                                                                        "margin1",
                                                                        "margin2",
                                                                        "margin3",
                                                                        "equityOptionBase",
                                                                        "equityOptionPerContract1",
                                                                        "equityOptionPerContract2",
                                                                        "equityOptionPerContract3",
                                                                        "equityOptionPerContract4",
                                                                        "equityOptionPerContract5",
                                                                        "indexOptionBase",
                                                                        "indexOptionPerContract"};

BrokerScheduleModel::BrokerScheduleModel(GameSession& session) : session_(session) {
  BrokerFieldTexts texts;
  if (session_.GameIsOpen()) texts = BrokerFieldsOf(*session_.State().Broker);
  for (int k = 0; k < kBrokerFieldCount; ++k) {
    const EntryRule rule{IsBrokerPercentage(k) ? kPercentLength : kValueLength,
                         IsRate(k) ? KeyFilter::Decimal : KeyFilter::WholeNumber, 0, BrokerFieldExit};
    // The address stays good while later fields are added, because FormModel keeps them in a
    // deque.
    values_[static_cast<std::size_t>(k)] = &AddField(std::string(kBrokerFieldNames[static_cast<std::size_t>(k)]), rule,
                                                     texts[static_cast<std::size_t>(k)]);
  }
}

ActionResult BrokerScheduleModel::Ok() {
  BrokerFieldTexts texts;
  for (int k = 0; k < kBrokerFieldCount; ++k) texts[static_cast<std::size_t>(k)] = Value(k).Text();
  const BrokerStoreResult result = StoreBrokerFields(*session_.State().Broker, texts);
  // Overwritten on every press, so FailedField speaks of the latest one.
  failedField_ = result.iFailedField;
  return {result.Stored(), result.sError};
}
