// The buy-or-sell options window, opened from the Available Options list,
// and serve's analyse-option and option-order.
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "agreement.h"
#include "player_input.h"
#include "ui/options/available_options_form.h"
#include "ui/options/b_s_optn_form.h"

namespace {
// The small market lists seven companies' series, rows 1 to 56, then the
// index's, rows 57 to 64.
constexpr int kFirstIndexRow = 57;

// Clicks the row (from 1) of the Available Options list and chooses "Buy
// options..." or "Sell options..." from the menu Ctrl+Enter shows.
WindowOpener OpeningWindow(int row, bool buy) {
  // Reaches the trade window the way a player does, through the list and its menu, so the row, the
  // menu choice and the command are tested along with the form. Row and direction are copied
  // because the opener runs later.
  return [row, buy](WindowSide& side) {
    // The command creates the form, but this function has to return it. The shared slot carries
    // the pointer across and stays valid for as long as the list keeps the command; it is null
    // until the command runs.
    auto opened = std::make_shared<TB_S_OptnForm*>(nullptr);
    AvailableOptionsCommands commands;
    // Must be set before the list is built, because commands is moved into the list there.
    commands.openTradeWindow = [&side, opened](const OptionSeriesChoice& series, std::uint8_t action) {
      *opened = new TB_S_OptnForm(side.services, side.session, series, action, {});
      side.Show(*opened);
    };
    auto* list = new TAvailableOptionsForm(side.services, side.session, std::move(commands));
    side.Show(list);
    QTableWidget* grid = list->Grid();
    // The click needs a visible row, and one far down, such as 64, may lie outside the viewport.
    // Rows count from 1 here but from 0 in the grid, hence row - 1.
    grid->scrollToItem(grid->item(row - 1, 0));
    ClickItem(grid, grid->model()->index(row - 1, 0));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
    QMenu* menu = list->BuySellPopUp();
    // The click goes to the middle of the chosen entry, in the menu's own coordinates. It has to
    // run openTradeWindow before it returns, since the slot is read straight afterwards.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(buy ? list->BuyOption() : list->SellOption()).center());
    TB_S_OptnForm* form = *opened;
    // If the command never ran, form is null and the message is an empty string instead of a
    // crash.
    return OpenedWindow{form, [form] { return form ? form->StatusLine()->text() : QString(); }};
  };
}

std::vector<AgreementCase> OpeningOptionCases() {
  // With eight series to a company, row 13 is the second company's fifth: 12 / 8 = 1 and 12 % 8 =
  // 4, counted from 0, which gives MOL series 5. Likewise kFirstIndexRow + 2 is index series 3.
  // The flag must match the request's action, true for buy and false for sell. An emptied quantity
  // is sent as 0. The last case presses no button and is compared with analyse-option.
  return {
      {"buy calls as the window opens",
       {},
       OpeningWindow(1, true),
       {Press("ActionButton")},
       {R"({"request":"option-order","symbol":"JOR","series":1,"action":"buy"})"},
       {}},
      {"write index puts with every field and choice",
       {},
       OpeningWindow(kFirstIndexRow + 2, false),
       Steps({Enter("QuantityEdit", "9"),
              Enter("PremiumEdit", "1.3"),
              Enter("LimitEdit", "2.01"),
              {Choose("FillGroup", "Any part"), Choose("TimeGroup", "Day"), Press("ActionButton")}}),
       {R"({"request":"option-order","symbol":"Index","series":3,"action":"sell","quantity":9,"premium":1.3,"limit":2.01,"fill":"Any part","time":"Day"})"},
       {}},
      {"the list's rows name each company's series",
       {},
       OpeningWindow(13, false),
       Steps({Enter("QuantityEdit", "25"), {Press("ActionButton")}}),
       {R"({"request":"option-order","symbol":"MOL","series":5,"action":"sell","quantity":25})"},
       {}},
      {"the last row is the index's series 8",
       {},
       OpeningWindow(kFirstIndexRow + 7, true),
       {Press("ActionButton")},
       {R"({"request":"option-order","symbol":"Index","series":8,"action":"buy"})"},
       {}},
      {"an empty quantity takes the broker's limit",
       {},
       OpeningWindow(2, true),
       Steps({Enter("QuantityEdit", ""), {Press("ActionButton")}}),
       {R"({"request":"option-order","symbol":"JOR","series":2,"action":"buy","quantity":0})"},
       {}},
      {"arrows step the quantity and the premium",
       {},
       OpeningWindow(3, true),
       {ArrowUp("QuantityEdit"), ArrowUp("QuantityEdit"), ArrowDown("PremiumEdit"), Press("ActionButton")},
       {R"({"request":"option-order","symbol":"JOR","series":3,"action":"buy","quantity":3,"premium":0.375})"},
       {}},
      // A premium of seven characters rounds up to eight: the field and the
      // order keep the eighth whole.
      {"a long premium stays whole and the order takes it",
       {},
       OpeningWindow(4, false),
       Steps({Enter("PremiumEdit", "1234.56"), Enter("LimitEdit", "9999.99"), {Press("ActionButton")}}),
       {R"({"request":"option-order","symbol":"JOR","series":4,"action":"sell","premium":1234.56,"limit":9999.99})"},
       {}},
      {"a premium of 0 is refused",
       {},
       OpeningWindow(1, true),
       Steps({Enter("PremiumEdit", "0"), {Press("ActionButton")}}),
       {R"({"request":"option-order","symbol":"JOR","series":1,"action":"buy","premium":0})"},
       "Invalid price! Can't be <= 0"},
      {"analysing changes nothing",
       {},
       OpeningWindow(kFirstIndexRow, true),
       Steps({Enter("QuantityEdit", "7"), Enter("PremiumEdit", "2.2")}),
       {R"({"request":"analyse-option","symbol":"Index","series":1,"action":"buy","quantity":7,"premium":2.2})"},
       {}},
  };
}

const AgreementTable kOpeningOption{OpeningOptionCases};
}  // namespace
