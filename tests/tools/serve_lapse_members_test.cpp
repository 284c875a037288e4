// A lapse event names the order that went: its side, what it would have
// done, its quantity and price, and why, for every kind of record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/game_session.h"
#include "game/new_game.h"
#include "headless/quiet_host.h"
#include "serve/serve_events.h"
#include "trading/trade_record.h"

namespace {

using Json = nlohmann::json;

// Reports one lapse for each kind of record and reads back the JSON it produced. Every record
// carries both pairs of numbers, 300 at 12.5 and 200 at 14, so a kind that took the wrong pair
// shows at once.
TEST(ServeLapseMembers, EveryKindOfOrderLapsesWithItsSideActionQuantityPriceAndReason) {
  QuietHost host;
  GameSession session(host);
  ASSERT_TRUE(NewGame(session, std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/small.cos"));
  struct Case {
    std::uint8_t kind;
    LapseReason reason;
    const char* side;
    const char* action;
    double quantity;
    double price;
    const char* why;
  };
  // Openings give the order's quantity and price, secondary orders theirs.
  const Case cases[] = {
      {tkLongEquity, LapseReason::DayEnded, "open", "buy", 300, 12.5, "day-ended"},
      {tkLongOption, LapseReason::TooOld, "open", "buy", 300, 12.5, "too-old"},
      {tkShortOption, LapseReason::Expired, "open", "write", 300, 12.5, "expired"},
      {tkSellStock, LapseReason::NotHeld, "close", "sell", 200, 14, "not-held"},
      {tkClosingSale, LapseReason::Expired, "close", "close-out", 200, 14, "expired"},
      {tkClosingPurchase, LapseReason::TooOld, "close", "close-out", 200, 14, "too-old"},
      {tkCalledFrom, LapseReason::DayEnded, "close", "assignment", 200, 14, "day-ended"},
      {tkExerciseCall, LapseReason::DayEnded, "close", "exercise", 200, 14, "day-ended"},
      {tkPutTo, LapseReason::TooOld, "close", "assignment", 200, 14, "too-old"},
      {tkExercisePut, LapseReason::NotHeld, "close", "exercise", 200, 14, "not-held"},
  };
  for (const Case& c : cases) {
    TradeRecordC record;
    record.enTradeKind = c.kind;
    // The symbol is padded here and must come out as "JOR".
    record.sSymbol = " JOR ";
    record.liQuantity = 300;
    record.dPrice = 12.5;
    record.liSecQuantity = 200;
    record.dSecPrice = 14;
    // The event points at the record, which therefore has to live until Report has returned.
    GameEvent event{GameEventKind::Lapse, &record};
    event.lapse = c.reason;
    // A new collector for each case, begun on the state before the report, so that exactly one
    // event is expected.
    ServeEvents events;
    events.Begin(&session.State());
    events.Report(event, session.State());
    // An assertion that stops the test, because the next line reads the first event.
    ASSERT_EQ(events.Events().size(), 1u);
    const Json lapse = Json::parse(events.Events()[0]);
    EXPECT_EQ(lapse.at("event"), "lapse");
    EXPECT_EQ(lapse.at("id"), record.Serial());
    EXPECT_EQ(lapse.at("symbol"), "JOR");
    // The kind is cast to int for the failure message; as an eight-bit number it would print as a
    // character.
    EXPECT_EQ(lapse.at("side"), c.side) << int(c.kind);
    EXPECT_EQ(lapse.at("action"), c.action) << int(c.kind);
    EXPECT_EQ(lapse.at("quantity"), c.quantity) << int(c.kind);
    EXPECT_EQ(lapse.at("price"), c.price) << int(c.kind);
    EXPECT_EQ(lapse.at("reason"), c.why);
    // An order that lapses was not carried out, so no cash moves with it.
    EXPECT_EQ(lapse.at("cashChange"), 0);
  }
}

}  // namespace
