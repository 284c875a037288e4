/*
 * Gives the stock order models their common fields, choices and placing routine. PlaceOrder looks
 * the company up again at each attempt and only then calls the derived EnterOrder, so a derived
 * class need not check the listing itself.
 */
#include "forms/stock_order_model.h"

#include "forms/order_terms.h"
#include "game/game_session.h"

StockOrderModel::StockOrderModel(GameSession& session, const CompanyC& company, std::string caption)
    : session_(session), company_(&company), caption_(std::move(caption)) {}

EntryField& StockOrderModel::AddEntry(std::string name, KeyFilter filter, double arrowStep,
                                      std::function<std::string(const std::string&)> exit, std::string opening) {
  return AddField(std::move(name), EntryRule{kOrderFieldLength, filter, arrowStep, std::move(exit)},
                  std::move(opening));
}

void StockOrderModel::AddChoices(std::uint8_t fillHow, std::uint8_t timeLimit) {
  const OrderTermChoice fill = FillChoice(fillHow);
  fillHow_ = &AddChoice(fill.name, fill.title, fill.items, fill.selected);
  const OrderTermChoice time = TimeChoice(timeLimit);
  timeLimit_ = &AddChoice(time.name, time.title, time.items, time.selected);
}

std::uint8_t StockOrderModel::FillHow() const { return FillHowOf(*fillHow_); }

std::uint8_t StockOrderModel::TimeLimit() const { return TimeLimitOf(*timeLimit_); }

const CompanyC* StockOrderModel::ListedCompany() const {
  // Compares addresses only, so company_ is not dereferenced until it is found among the companies
  // still held; a delisted one may already be destroyed.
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
    // Covers the missing company only; a refusal by EnterOrder brings its own message in result.
    session_.context.host.Beep();
    result.sMessage = companyGone;
  }
  if (!result.bAccepted) {
    SetStatus(result.sMessage);
    Changed();
  }
  return {result.bAccepted, result.sMessage};
}

// Leaving any field runs the analysis, whichever field it was.
void StockOrderModel::FieldLeft(EntryField& /*field*/) { Analyse(); }
