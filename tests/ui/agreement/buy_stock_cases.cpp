// The buy window and serve's analyse-buy and buy.
#include "agreement.h"
#include "ui/frame/text_convert.h"
#include "ui/trading/buy_stock_form.h"

namespace {
// Builds an opener for one company instead of opening the window at once, so a case can name its
// symbol in the table while the company is looked up in whichever side the opener is later given.
// The symbol is captured by value because the argument is a temporary made from a literal such as
// "JOR", gone long before the opener runs.
WindowOpener BuyWindow(const std::string& symbol) {
  return [symbol](WindowSide& side) {
    auto* form = new TBuyStockForm(side.services, side.session, side.Company(symbol), {});
    side.Show(form);
    // The status bar is read when the reader is called, not here, so it gives the text as the
    // steps left it. The form pointer is copied, and the form must still exist at that moment.
    return OpenedWindow{form, [form] { return form->StatusBar()->text(); }};
  };
}

std::vector<AgreementCase> BuyStockCases() {
  // The requests repeat the raw entries, so serve has to make the same corrections as the window:
  // a margin of 10 for 500 shares goes out as 10, and a quantity of 0 as 0 although the field
  // turns it into 100 when left. The arrow case states results instead: two steps up must give 300
  // shares. The analysing case presses no button and is paired with analyse-buy.
  return {
      {"buy as the window opens",
       {},
       BuyWindow("JOR"),
       {Press("BuyButton")},
       {R"({"request":"buy","symbol":"JOR"})"},
       {}},
      {"buy with every field and choice",
       {},
       BuyWindow("MOL"),
       Steps({Enter("sQuantity1", "1000"),
              Enter("sPrice1", "43.3"),
              Enter("sMargin", "30000"),
              Enter("sPriceLimit", "44.01"),
              {Choose("enFillHowRB", "Any part"), Choose("enTimeLimitRB", "Day"), Press("BuyButton")}}),
       {R"({"request":"buy","symbol":"MOL","quantity":1000,"price":43.3,"margin":30000,"limit":44.01,"fill":"Any part","time":"Day"})"},
       {}},
      {"a margin below the least is raised to it",
       {},
       BuyWindow("JOR"),
       Steps({Enter("sQuantity1", "500"), Enter("sMargin", "10"), {Press("BuyButton")}}),
       {R"({"request":"buy","symbol":"JOR","quantity":500,"margin":10})"},
       {}},
      {"a quantity of 0 becomes 100 when it is left",
       {},
       BuyWindow("ZEL"),
       Steps({Enter("sQuantity1", "0"), {Press("BuyButton")}}),
       {R"({"request":"buy","symbol":"ZEL","quantity":0})"},
       {}},
      {"arrows step the quantity and the price",
       {},
       BuyWindow("JOR"),
       {ArrowUp("sQuantity1"), ArrowUp("sQuantity1"), ArrowDown("sPrice1"), Press("BuyButton")},
       {R"({"request":"buy","symbol":"JOR","quantity":300,"price":29.625})"},
       {}},
      {"a price of 0 is refused",
       {},
       BuyWindow("JOR"),
       Steps({Enter("sPrice1", "0"), {Press("BuyButton")}}),
       {R"({"request":"buy","symbol":"JOR","price":0})"},
       "Invalid price! Can't be <= 0"},
      {"analysing changes nothing",
       {},
       BuyWindow("MOL"),
       Steps({Enter("sQuantity1", "9999999"), Enter("sMargin", "1")}),
       {R"({"request":"analyse-buy","symbol":"MOL","quantity":9999999,"margin":1})"},
       {}},
      {"a long margin stays whole and the order takes it",
       {},
       BuyWindow("MOL"),
       Steps({Enter("sQuantity1", "9999999"), Enter("sMargin", "1"), {Press("BuyButton")}}),
       {R"({"request":"buy","symbol":"MOL","quantity":9999999,"margin":1})"},
       {}},
  };
}

const AgreementTable kBuyStock{BuyStockCases};
}  // namespace
