// The sell window and serve's analyse-sell and sell.
#include "agreement.h"
#include "game/trade_record_lookup.h"
#include "ui/trading/secondary_form1.h"

namespace {
// A filled position of 200 MOL (record 0) and a waiting buy order for JOR (record 1).
const std::vector<std::string> kHeld{R"({"request":"buy","symbol":"MOL","quantity":200,"price":30})",
                                     R"({"request":"advance","days":2})",
                                     R"({"request":"buy","symbol":"JOR","quantity":100})"};

OpenedWindow SellWindow(WindowSide& side) {
  const TradeRecordC& position = side.Record(0);
  auto* form = new TSecondaryForm1(side.services, side.session, position, *PositionCompany(side.State(), position), {});
  side.Show(form);
  return OpenedWindow{form, [form] { return form->StatusBar()->text(); }};
}

std::vector<AgreementCase> SellStockCases() {
  return {
      {"sell as the window opens", kHeld, SellWindow, {Press("SellButton")}, {R"({"request":"sell","id":@0})"}, {}},
      {"sell part with every field and choice",
       kHeld,
       SellWindow,
       Steps({Enter("sQuantity2", "50"),
              Enter("sPrice2", "41.1"),
              Enter("sPriceLimit", "40.01"),
              {Choose("enFillHowRB", "Any part"), Choose("enTimeLimitRB", "Day"), Press("SellButton")}}),
       {R"({"request":"sell","id":@0,"quantity":50,"price":41.1,"limit":40.01,"fill":"Any part","time":"Day"})"},
       {}},
      // Tab from the price puts the focus in the limit, which the click on Sell
      // leaves: its 0 becomes the purchase price, as serve's limit 0 does.
      {"more shares than held become the whole position",
       kHeld,
       SellWindow,
       Steps({Enter("sQuantity2", "5000"), Enter("sPrice2", "0"), {Press("SellButton")}}),
       {R"({"request":"sell","id":@0,"quantity":5000,"price":0,"limit":0})"},
       {}},
      {"arrows step the quantity and the price",
       kHeld,
       SellWindow,
       {ArrowDown("sQuantity2"), ArrowUp("sPrice2"), Press("SellButton")},
       {R"({"request":"sell","id":@0,"quantity":100,"price":40})"},
       {}},
      {"analysing a sale changes nothing",
       kHeld,
       SellWindow,
       Steps({Enter("sQuantity2", "20")}),
       {R"({"request":"analyse-sell","id":@0,"quantity":20})"},
       {}},
  };
}

const AgreementTable kSellStock{SellStockCases};
}  // namespace
