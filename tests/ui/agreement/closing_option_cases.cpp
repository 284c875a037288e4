// The closing-out and exercise window, opened as the trading account's
// Close Out and Exercise open it, and serve's analyse-close-out, close-out,
// analyse-exercise and exercise.
#include <QLabel>

#include "agreement.h"
#include "ui/options/secondary_form2.h"

namespace {
// Five bought JOR calls at 0.5 (record 0), filled.
const std::vector<std::string> kBoughtCalls{
    R"({"request":"option-order","symbol":"JOR","series":1,"action":"buy","quantity":5})",
    R"({"request":"advance","days":2})"};
// Three written JOR puts (record 0), filled.
const std::vector<std::string> kWrittenPuts{
    R"({"request":"option-order","symbol":"JOR","series":3,"action":"sell","quantity":3})",
    R"({"request":"advance","days":2})"};
// A filled position of 200 MOL (record 0) and a waiting order for index calls (record 1).
const std::vector<std::string> kSharesAndWaitingOption{
    R"({"request":"buy","symbol":"MOL","quantity":200,"price":30})", R"({"request":"advance","days":2})",
    R"({"request":"option-order","symbol":"Index","series":1,"action":"buy"})"};

// The command on the trade record at this place (a place past the list's
// end names no record).
WindowOpener ClosingWindow(std::size_t place, bool exercise) {
  // Both arguments are captured by value, since the opener runs after this function has returned.
  // The records can be looked up only then, as the place refers to the trade list of the side
  // being opened.
  return [place, exercise](WindowSide& side) {
    const std::vector<std::unique_ptr<TradeRecordC>>& records = side.State().TradeRecords;
    // The window is opened by serial, not by place, so the place is translated here. The size
    // check keeps a place past the end, such as 5 in the unknown id case, from indexing outside
    // the vector; 999999 then serves as the serial that no record should have.
    const std::uint64_t serial = place < records.size() ? records[place]->Serial() : 999999;
    // Open can return null instead of a window, which is how the refused cases end. The code below
    // therefore has to cope with both outcomes.
    TSecondaryForm2* form = TSecondaryForm2::Open(side.services, side.session, serial, exercise, {});
    if (form) side.Show(form);
    FakeServices& services = side.services;
    // With a window, the message is its status line; without one, it is the last information the
    // services recorded, or an empty string if there is none. The services are held by reference,
    // so the side must outlive the reader, while the form pointer is copied.
    return OpenedWindow{form, [form, &services] {
                          if (form) return form->StatusLine()->text();
                          return services.informations.empty() ? QString() : services.informations.back();
                        }};
  };
}

std::vector<AgreementCase> ClosingOptionCases() {
  // Place and flag must agree with the request: ClosingWindow(1, true) goes with exercise and @1,
  // and false goes with close-out or analyse-close-out. The four refused cases have no steps,
  // because there is no window to act on, and expect the refusal's text. In the others the
  // quantities start from the setup: of five calls, one arrow down leaves 4, and 12 typed is more
  // than are held, so the whole position is closed. The request still says 12, which leaves that
  // correction to serve as well.
  return {
      {"close out bought calls as the window opens",
       kBoughtCalls,
       ClosingWindow(0, false),
       {Press("ActionButton")},
       {R"({"request":"close-out","id":@0})"},
       {}},
      {"close out part at a premium",
       kBoughtCalls,
       ClosingWindow(0, false),
       Steps({Enter("QuantityEdit", "2"), Enter("PremiumEdit", "0.7"), {Press("ActionButton")}}),
       {R"({"request":"close-out","id":@0,"quantity":2,"premium":0.7})"},
       {}},
      {"more contracts than held, or none, are the whole position",
       kBoughtCalls,
       ClosingWindow(0, false),
       Steps({Enter("QuantityEdit", "12"), Enter("PremiumEdit", "0"), {Press("ActionButton")}}),
       {R"({"request":"close-out","id":@0,"quantity":12,"premium":0})"},
       {}},
      {"arrows step the quantity and the premium",
       kBoughtCalls,
       ClosingWindow(0, false),
       {ArrowDown("QuantityEdit"), ArrowUp("PremiumEdit"), Press("ActionButton")},
       {R"({"request":"close-out","id":@0,"quantity":4,"premium":0.625})"},
       {}},
      {"a long closing premium stays whole and the order takes it",
       kBoughtCalls,
       ClosingWindow(0, false),
       Steps({Enter("PremiumEdit", "1234.56"), {Press("ActionButton")}}),
       {R"({"request":"close-out","id":@0,"premium":1234.56})"},
       {}},
      {"buy back written puts",
       kWrittenPuts,
       ClosingWindow(0, false),
       Steps({Enter("QuantityEdit", "1"), {Press("ActionButton")}}),
       {R"({"request":"close-out","id":@0,"quantity":1})"},
       {}},
      {"exercise bought calls",
       kBoughtCalls,
       ClosingWindow(0, true),
       Steps({Enter("QuantityEdit", "3"), {Press("ActionButton")}}),
       {R"({"request":"exercise","id":@0,"quantity":3})"},
       {}},
      {"analysing a close-out changes nothing",
       kBoughtCalls,
       ClosingWindow(0, false),
       Steps({Enter("QuantityEdit", "1")}),
       {R"({"request":"analyse-close-out","id":@0,"quantity":1})"},
       {}},
      {"analysing an exercise changes nothing",
       kBoughtCalls,
       ClosingWindow(0, true),
       {},
       {R"({"request":"analyse-exercise","id":@0})"},
       {}},
      {"written options cannot be exercised",
       kWrittenPuts,
       ClosingWindow(0, true),
       {},
       {R"({"request":"exercise","id":@0})"},
       "Only bought options can be exercised; the market decides when written options are assigned."},
      {"a stock position is not closed out",
       kSharesAndWaitingOption,
       ClosingWindow(0, false),
       {},
       {R"({"request":"close-out","id":@0})"},
       "This is a stock position: stock is sold, not closed out."},
      {"a waiting option order is no position yet",
       kSharesAndWaitingOption,
       ClosingWindow(1, true),
       {},
       {R"({"request":"exercise","id":@1})"},
       "This order has not been filled yet, so there is no position to exercise."},
      {"an unknown id names no position",
       kBoughtCalls,
       ClosingWindow(5, true),
       {},
       {R"({"request":"exercise","id":@5})"},
       "The trading account holds no order or position with this id."},
  };
}

// Everything in this unnamed namespace has internal linkage, so constructing this object is what
// passes the cases on. It receives the function, not a finished list.
const AgreementTable kClosingOption{ClosingOptionCases};
}  // namespace
