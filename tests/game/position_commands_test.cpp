// Which records the trading account's Sell, Close Out and Exercise act on,
// and the one message each problem is refused with.
#include "game/position_commands.h"
#include "support/option_fixture.h"

namespace {
class PositionCommandsTest : public OptionFixture {};

constexpr const char* kNoRecord = "The trading account holds no order or position with this id.";
// Used for finished stock records whatever the command, and also for a finished option when the
// command is Sell. The option wording below appears when a finished option is to be closed out.
constexpr const char* kStockGone = "This position is no longer held, so it cannot be sold.";
constexpr const char* kOptionGone = "This option position is no longer held, so no order was placed.";
}  // namespace

// The state of the record is tested before the command is matched to its kind: sold shares asked
// to exercise are reported as no longer held, and unfilled shares asked to close out as not yet
// filled, not as a stock position. The references are read after further records are added, so the
// fixture must keep records at a fixed address.
TEST_F(PositionCommandsTest, EachProblemHasItsOwnRefusal) {
  TradeRecordC& shares = AddShares(100, 25);
  TradeRecordC& selling = AddShares(100, 25);
  // A position with a sale order pending still accepts Sell, just as an option being exercised
  // still accepts CloseOut.
  selling.enTradeKind = tkSellStock;
  TradeRecordC& waitingShares = AddShares(100, 25);
  waitingShares.bOpenFilled = 0;
  TradeRecordC& soldShares = AddShares(100, 25);
  soldShares.bFinished = 1;
  TradeRecordC& bought = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  TradeRecordC& exercising = AddOption(tkExerciseCall, false, false, 10, 1.5, 25, 40);
  TradeRecordC& written = AddOption(tkShortOption, false, false, 10, 1.5, 25, 40);
  TradeRecordC& closedOption = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  closedOption.bFinished = 1;
  TradeRecordC& waitingOption = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  waitingOption.bOpenFilled = 0;
  // Lies 1000 past the serial of the record added last, so that it matches none of them.
  const std::uint64_t unknown = waitingOption.Serial() + 1000;

  using C = PositionCommand;
  const struct {
    std::uint64_t serial;
    PositionCommand command;
    // An empty text means the command is allowed.
    const char* refusal;
  } cases[] = {
      {shares.Serial(), C::Sell, ""},
      {selling.Serial(), C::Sell, ""},
      {shares.Serial(), C::CloseOut, "This is a stock position: stock is sold, not closed out."},
      {shares.Serial(), C::Exercise, "This is a stock position: stock is sold, not exercised."},
      {waitingShares.Serial(), C::Sell, "This order has not been filled yet, so there is no position to sell."},
      {waitingShares.Serial(), C::CloseOut,
       "This order has not been filled yet, so there is no position to close out."},
      {soldShares.Serial(), C::Sell, kStockGone},
      {soldShares.Serial(), C::Exercise, kStockGone},
      {bought.Serial(), C::Sell, "This is an option position: options are closed out or exercised, not sold."},
      {bought.Serial(), C::CloseOut, ""},
      {bought.Serial(), C::Exercise, ""},
      {exercising.Serial(), C::CloseOut, ""},
      {written.Serial(), C::CloseOut, ""},
      {written.Serial(), C::Exercise,
       "Only bought options can be exercised; the market decides when written options are assigned."},
      {closedOption.Serial(), C::CloseOut, kOptionGone},
      {closedOption.Serial(), C::Sell, kStockGone},
      {waitingOption.Serial(), C::Exercise, "This order has not been filled yet, so there is no position to exercise."},
      {unknown, C::Sell, kNoRecord},
      {unknown, C::Exercise, kNoRecord},
  };
  for (const auto& c : cases) {
    // The rows carry no name, so the serial and the command number identify the one that failed.
    EXPECT_EQ(PositionCommandRefusal(state, c.serial, c.command), c.refusal)
        << "record " << c.serial << ", command " << static_cast<int>(c.command);
  }
}
