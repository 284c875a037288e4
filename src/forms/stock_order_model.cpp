#include "forms/stock_order_model.h"

#include <array>

#include "game/game_session.h"

namespace {
// The choices' items in order: "AON", "Any part"; "Day", "GTC".
constexpr std::array<std::uint8_t, 2> kFillHows{fhAllOrNone, fhAnyPart};
constexpr std::array<std::uint8_t, 2> kTimeLimits{tlDay, tlGoodTillCancelled};
}  // namespace

StockOrderModel::StockOrderModel(GameSession& session, const CompanyC& company, std::string caption)
    : session_(session), company_(&company), caption_(std::move(caption)) {}

EntryField& StockOrderModel::AddEntry(std::string name, KeyFilter filter, double arrowStep,
                                      std::function<std::string(const std::string&)> exit, std::string opening) {
  return AddField(std::move(name), EntryRule{kOrderFieldLength, filter, arrowStep, std::move(exit)},
                  std::move(opening));
}

void StockOrderModel::AddChoices(std::uint8_t fillHow, std::uint8_t timeLimit) {
  fillHow_ = &AddChoice("fill", "Fill instructions:", {"AON", "Any part"}, SettingItem(kFillHows, fillHow));
  timeLimit_ = &AddChoice("time", "Time limit:", {"Day", "GTC"}, SettingItem(kTimeLimits, timeLimit));
}

std::uint8_t StockOrderModel::FillHow() const {
  std::uint8_t fillHow = fhAllOrNone;
  StoreSelectedSetting(*fillHow_, kFillHows, fillHow);
  return fillHow;
}

std::uint8_t StockOrderModel::TimeLimit() const {
  std::uint8_t timeLimit = tlGoodTillCancelled;
  StoreSelectedSetting(*timeLimit_, kTimeLimits, timeLimit);
  return timeLimit;
}

const CompanyC* StockOrderModel::ListedCompany() const {
  for (const auto& listed : session_.State().Companies)
    if (listed.get() == company_) return company_;
  return nullptr;
}

ActionResult StockOrderModel::PlaceOrder(const char* companyGone) {
  const CompanyC* company = ListedCompany();
  OrderEntryResult result;
  if (company) {
    result = EnterOrder(*company);
  } else {
    session_.context.host.Beep();
    result.sMessage = companyGone;
  }
  if (!result.bAccepted) {
    SetStatus(result.sMessage);
    Changed();
  }
  return {result.bAccepted, result.sMessage};
}

void StockOrderModel::FieldLeft(EntryField& /*field*/) { Analyse(); }
