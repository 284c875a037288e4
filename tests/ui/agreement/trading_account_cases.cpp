// The Trading Account Statement's Cancel and serve's cancel.
#include "agreement.h"
#include "ui/trading/trading_account_form.h"

namespace {
// A waiting buy order for JOR (record 0).
const std::vector<std::string> kWaitingBuy{R"({"request":"buy","symbol":"JOR","quantity":100})"};
// Two waiting buy orders, for JOR (record 0) and ZEL (record 1).
const std::vector<std::string> kTwoWaiting{R"({"request":"buy","symbol":"JOR","quantity":100})",
                                           R"({"request":"buy","symbol":"ZEL","quantity":50})"};
// A filled position of 200 MOL (record 0) with a waiting sale order on it.
const std::vector<std::string> kWaitingSale{R"({"request":"buy","symbol":"MOL","quantity":200,"price":30})",
                                            R"({"request":"advance","days":2})",
                                            R"({"request":"sell","id":@0,"quantity":50})"};
// A bought JOR call (record 0) with a waiting exercise order on it.
const std::vector<std::string> kWaitingExercise{
    R"({"request":"option-order","symbol":"JOR","series":1,"action":"buy","quantity":1})",
    R"({"request":"advance","days":2})", R"({"request":"exercise","id":@0})"};

// The statement with its first unfilled row selected, as it opens.
OpenedWindow AccountWindow(WindowSide& side) {
  auto* form = new TTradingAccountForm(side.services, side.session, {});
  side.Show(form);
  FakeServices& services = side.services;
  return OpenedWindow{form,
                      [&services] { return services.informations.empty() ? QString() : services.informations.back(); }};
}

std::vector<AgreementCase> TradingAccountCases() {
  return {
      {"cancel a waiting purchase, answered yes",
       kWaitingBuy,
       AccountWindow,
       {AnswerYes(), Press("CancelButton")},
       {R"({"request":"cancel","id":@0,"answer":"yes"})"},
       {}},
      {"cancel a waiting purchase, answered no",
       kWaitingBuy,
       AccountWindow,
       {AnswerNo(), Press("CancelButton")},
       {R"({"request":"cancel","id":@0})"},
       {}},
      {"cancel the second of two waiting orders",
       kTwoWaiting,
       AccountWindow,
       {ClickRow("UnfilledOrdersGrid", 1), AnswerYes(), Press("CancelButton")},
       {R"({"request":"cancel","id":@1,"answer":"yes"})"},
       {}},
      {"cancel the sale order on a position",
       kWaitingSale,
       AccountWindow,
       {AnswerYes(), Press("CancelButton")},
       {R"({"request":"cancel","id":@0,"answer":"yes"})"},
       {}},
      {"an exercise order cannot be cancelled",
       kWaitingExercise,
       AccountWindow,
       {AnswerYes(), Press("CancelButton")},
       {R"({"request":"cancel","id":@0,"answer":"yes"})"},
       "Sorry! Your order to exercise 1  JOR  2/27/6 31 Call contracts\n"
       "has already been assigned to a seller by the clearing corporation.\nThe order cannot be cancelled."},
  };
}

const AgreementTable kTradingAccount{TradingAccountCases};
}  // namespace
