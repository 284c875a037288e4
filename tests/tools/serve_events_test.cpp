// A bot that only observes, advances and gives orders learns from the
// events of each advance every fill, margin call and movement of its cash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "serve_process.h"

namespace {

using Json = nlohmann::json;

const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";

Json Asked(ServeProcess& serve, const std::string& line) {
  const Json answer = Json::parse(serve.Ask(line), nullptr, false);
  EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << line << "\n  answered: " << answer.dump();
  return answer.is_object() ? answer : Json::object();
}

// Gives an order the game may refuse (too little cash, no such series):
// either answer is fine for the bot.
void Order(ServeProcess& serve, const std::string& line) {
  const Json answer = Json::parse(serve.Ask(line), nullptr, false);
  ASSERT_TRUE(answer.is_object()) << line;
  if (!answer.value("ok", false)) {
    EXPECT_EQ(answer.value("code", ""), "refused") << answer.dump();
  }
}

bool Cents(double a, double b) { return std::fabs(a - b) < 0.005; }

std::string Id(const Json& record) { return std::to_string(record.at("id").get<long long>()); }

// What the bot knows before an advance: the margin of each waiting order and
// the loan on each position, by id; a record not known has a margin or loan.
struct Known {
  std::map<double, double> quantities;  // ordered, of the waiting orders
  std::map<double, double> margins;
  std::map<double, double> loans;
  std::map<double, Json> positions;  // as observed
};

// The cash the event itself moves, worked out from its own members; none
// where the members cannot tell (a margin purchase or a sale repaying an
// unknown loan; an index option settled in part or not observed; the bank's
// month end, income and tax, whose members are their movement).
std::optional<double> OwnMovement(const Json& e, const Known& known) {
  const std::string kind = e.at("event");
  const auto lookup = [](const std::map<double, double>& by, const Json& id) {
    const auto found = by.find(id.get<double>());
    return found == by.end() ? std::optional<double>() : std::optional<double>(found->second);
  };
  if (kind == "expiry" || kind == "lapse" || kind == "rating" || kind == "game-over") return 0.0;
  if (kind == "margin-call") return e.at("soldOut").get<bool>() ? 0.0 : -e.at("amount").get<double>();
  const double quantity = e.value("quantity", 0.0);
  const double price = e.value("price", 0.0);
  const double commission = e.value("commission", 0.0);
  if (kind == "delivery") {
    const double value = quantity * price;
    return e.at("direction") == "in" ? -(value + commission) : value - commission;
  }
  if (kind == "cover-purchase") return -(quantity * price + commission);
  if (kind != "fill" && kind != "cover-sale" && kind != "exercise" && kind != "assignment") return std::nullopt;
  const Json& option = e.at("option");
  if (kind == "exercise" || kind == "assignment") {
    // An equity option's exercise or assignment moves its cash with its deliveries.
    if (!option.at("index").get<bool>()) return 0.0;
    // An index option's settlement is its booked gain less what the whole
    // position's opening brought in or cost (premium, commission).
    const auto held = known.positions.find(e.at("id").get<double>());
    if (held == known.positions.end() || held->second.at("quantity") != e.at("quantity")) return std::nullopt;
    const Json& position = held->second;
    const double premium = quantity * option.at("shares").get<double>() * position.at("price").get<double>();
    const double opening = position.at("commission");
    const double gain = e.at("gain");
    return kind == "exercise" ? gain + premium + opening : gain - premium + opening;
  }
  const double value = quantity * price * (option.is_null() ? 1.0 : option.at("shares").get<double>());
  const std::string action = e.at("action");
  if (action == "buy") {
    if (option.is_null() && lookup(known.margins, e.at("id")).value_or(1.0) != 0.0) return std::nullopt;
    return -(value + commission);
  }
  if (action == "write") return value - commission;
  if (action == "sell") {
    if (lookup(known.loans, e.at("id")).value_or(1.0) != 0.0) return std::nullopt;
    return value - commission;
  }
  // A closing sale of bought options, a closing purchase of written ones.
  return e.at("type").get<std::string>().rfind("Long", 0) == 0 ? value - commission : -(value + commission);
}

TEST(ServeEvents, ABotFollowsEveryFillMarginCallAndCashMovementOfAFiveYearGameFromTheEvents) {
  ServeProcess serve({"--company-file", kStandardMarket, "--clock", "09:30:00.00"});
  std::map<std::string, int> kinds;
  std::map<std::string, int> checked;  // the events whose own cash movement was checked, by kind
  std::set<std::string> lapses;
  std::set<std::string> directions;
  std::set<double> filled;     // the ids of records the events say were filled
  std::set<double> dayOrders;  // the ids of the Day orders given
  Json observed = Asked(serve, R"({"request":"observe"})");
  bool over = false;
  for (int day = 0; !over && day < 2000; ++day) {
    const Json& companies = observed.at("companies");
    std::map<std::string, double> lastTrade;
    std::vector<std::string> withOptions;
    for (const Json& company : companies) {
      const std::string listed = company.at("symbol");
      lastTrade[listed] = company.at("lastTrade");
      if (company.at("tradesOptions").get<bool>()) withOptions.push_back(listed);
    }
    const std::string symbol = companies.at(day % companies.size()).at("symbol");
    if (day % 7 == 0) {
      Order(serve, R"({"request":"buy","symbol":")" + symbol + R"(","quantity":300,"margin":4000,"fill":"Any part"})");
    }
    // A Day order far below the market, which lapses at its day's end.
    if (day % 5 == 0) {
      const Json dayOrder = Json::parse(serve.Ask(R"({"request":"buy","symbol":")" + symbol +
                                                  R"(","quantity":100,"price":1,"limit":1,"time":"Day"})"));
      if (dayOrder.value("ok", false)) dayOrders.insert(dayOrder.at("id").get<double>());
    }
    if (day % 11 == 0)
      Order(serve, R"({"request":"option-order","symbol":"Index","series":)" + std::to_string(1 + day % 8) +
                       R"(,"action":"sell","quantity":2})");
    if (day % 13 == 0)
      Order(serve, R"({"request":"option-order","symbol":"Index","series":)" + std::to_string(1 + day % 8) +
                       R"(,"action":"buy","quantity":1})");
    // Equity options, a third of them bought, the rest written: their
    // exercises and assignments take up and deliver shares.
    if (day % 13 == 0 && !withOptions.empty()) {
      const std::string action = (day / 13) % 3 == 0 ? "buy" : "sell";
      Order(serve, R"({"request":"option-order","symbol":")" + withOptions[day % withOptions.size()] +
                       R"(","series":)" + std::to_string(1 + day % 8) + R"(,"action":")" + action +
                       R"(","quantity":1})");
    }
    for (const Json& position : observed.at("positions")) {
      const double id = position.at("id");
      const Json& option = position.at("option");
      // A quarter of the cash positions are kept, for the cover sales.
      const bool kept = position.at("loan").get<double>() == 0 && static_cast<int>(id) % 4 == 0;
      if (option.is_null() && static_cast<int>(id) % 3 == day % 3 && !kept) {
        Order(serve, R"({"request":"sell","id":)" + Id(position) + "}");
      }
      // Bought options well in the money are exercised.
      if (!option.is_null() && position.at("type").get<std::string>().rfind("Long", 0) == 0) {
        const double underlying = option.at("index").get<bool>() ? observed.at("index").get<double>()
                                                                 : lastTrade[position.at("symbol").get<std::string>()];
        const double inTheMoney =
            (underlying - option.at("strike").get<double>()) * (option.at("call").get<bool>() ? 1 : -1);
        if (inTheMoney > 1) Order(serve, R"({"request":"exercise","id":)" + Id(position) + "}");
      }
    }
    // What the bot knows of its orders and positions as it advances.
    const Json placed = Asked(serve, R"({"request":"observe"})");
    Known known;
    for (const Json& order : placed.at("orders")) {
      known.margins[order.at("id")] = order.at("margin").get<double>();
      known.quantities[order.at("id")] = order.at("quantity").get<double>();
    }
    for (const Json& position : placed.at("positions")) {
      known.loans[position.at("id")] = position.at("loan").get<double>();
      known.positions[position.at("id")] = position;
    }

    const double before = placed.at("cash");
    const Json advanced = Asked(serve, R"({"request":"advance","days":1})");
    double cash = before;
    for (const Json& event : advanced.at("events")) {
      const std::string kind = event.at("event");
      ++kinds[kind];
      const double change = event.at("cashChange");
      cash += change;
      EXPECT_TRUE(Cents(cash, event.at("cash"))) << event.dump();
      EXPECT_EQ(event.at("date").get<std::string>().size(), 10u) << event.dump();
      if (const std::optional<double> own = OwnMovement(event, known)) {
        ++checked[kind];
        if (event.contains("option") && event.at("option").is_object() && event.at("option").at("index").get<bool>()) {
          ++checked["index " + kind];
        }
        EXPECT_TRUE(Cents(change, *own)) << "its own movement is " << *own << ": " << event.dump();
      }
      if (kind == "fill" && event.at("side") == "open") {
        filled.insert(event.at("id").get<double>());
        // An opening is partial when it filled fewer than ordered ("Any part").
        const double ordered = known.quantities.at(event.at("id"));
        EXPECT_EQ(event.at("partial").get<bool>(), event.at("quantity").get<double>() < ordered) << event.dump();
        if (event.at("partial").get<bool>()) ++kinds["partial opening"];
      }
      if (kind == "delivery") {
        directions.insert(event.at("direction"));
        // Shares taken up are a new cash position.
        if (event.at("direction") == "in") {
          filled.insert(event.at("id").get<double>());
          known.loans[event.at("id")] = 0;
        }
      }
      // A cash purchase is a position with no loan.
      if (kind == "fill" && event.at("action") == "buy" && known.margins.count(event.at("id"))) {
        known.loans[event.at("id")] = known.margins[event.at("id")] == 0 ? 0 : 1;
      }
      if (kind == "cover-purchase") {
        filled.insert(event.at("id").get<double>());
        known.loans[event.at("id")] = 0;
      }
      if (kind == "lapse") {
        lapses.insert(event.at("reason"));
        // A Day order lapses at its day's end, and only a Day order does.
        EXPECT_EQ(event.at("reason") == "day-ended", dayOrders.count(event.at("id").get<double>()) == 1)
            << event.dump();
      }
      over = over || kind == "game-over";
    }
    observed = Asked(serve, R"({"request":"observe"})");
    ASSERT_TRUE(Cents(cash, observed.at("cash"))) << "day " << day << ": " << advanced.dump();
    // Every position held was filled by an event the bot saw.
    for (const Json& position : observed.at("positions")) {
      EXPECT_TRUE(filled.count(position.at("id").get<double>())) << position.dump();
    }
    EXPECT_EQ(over, advanced.at("gameOver").get<bool>());
  }
  EXPECT_TRUE(over);
  for (const char* kind : {"fill", "partial opening", "margin-call", "income", "expiry", "exercise", "assignment",
                           "delivery", "lapse", "cover-purchase", "game-over"}) {
    EXPECT_GT(kinds[kind], 0) << kind;
  }
  for (const char* kind : {"fill", "delivery", "exercise", "assignment", "index exercise", "index assignment",
                           "cover-purchase", "lapse"}) {
    EXPECT_GT(checked[kind], 0) << "no own cash movement of a " << kind << " checked";
  }
  EXPECT_EQ(directions, (std::set<std::string>{"in", "out"}));
  EXPECT_TRUE(lapses.count("day-ended"));
}

// Index puts and calls written with the cash spent on stock: the second
// assignment leaves the cash short, and stock is sold to cover it.
TEST(ServeEvents, AnAssignmentThatLeavesTheCashShortMovesItsOwnCashAndTheCoverSaleItsOwn) {
  ServeProcess serve({"--company-file", kStandardMarket, "--clock", "09:30:00.00"});
  for (const char* series : {"4", "4", "2", "2"}) {
    Order(serve, std::string(R"({"request":"option-order","symbol":"Index","series":)") + series +
                     R"(,"action":"sell","quantity":5})");
  }
  Order(serve, R"({"request":"buy","symbol":"HIL","quantity":285})");
  std::vector<std::string> covered;  // the kinds of the events of the advance with the cover sale
  for (int day = 0; day < 30 && covered.empty(); ++day) {
    Known known;
    const Json observed = Asked(serve, R"({"request":"observe"})");
    for (const Json& position : observed.at("positions")) {
      known.loans[position.at("id")] = position.at("loan").get<double>();
      known.positions[position.at("id")] = position;
    }
    const Json advanced = Asked(serve, R"({"request":"advance","days":1})");
    std::vector<std::string> kinds;
    for (const Json& event : advanced.at("events")) {
      kinds.push_back(event.at("event"));
      if (kinds.back() != "assignment" && kinds.back() != "cover-sale") continue;
      const std::optional<double> own = OwnMovement(event, known);
      ASSERT_TRUE(own.has_value()) << event.dump();
      EXPECT_TRUE(Cents(event.at("cashChange"), *own)) << "its own movement is " << *own << ": " << event.dump();
    }
    if (std::find(kinds.begin(), kinds.end(), "cover-sale") != kinds.end()) covered = kinds;
  }
  // The assignment comes first, then what covered it.
  EXPECT_EQ(covered, (std::vector<std::string>{"assignment", "cover-sale"}));
}

// Orders that never fill: a Day purchase, a Good Till Cancelled one, and a
// Day sale order on a position, which stays held.
TEST(ServeEvents, AnOrderDroppedUnfilledIsALapseWithItsOrderAndWhy) {
  ServeProcess serve({"--company-file", kStandardMarket, "--clock", "09:30:00.00"});
  const Json held = Asked(serve, R"({"request":"buy","symbol":"HIL","quantity":100})");
  Asked(serve, R"({"request":"advance","days":1})");
  const Json day = Asked(serve, R"({"request":"buy","symbol":"HIL","quantity":100,"price":1,"limit":1,"time":"Day"})");
  const Json gtc = Asked(serve, R"({"request":"buy","symbol":"BRI","quantity":200,"price":1,"limit":1})");
  Asked(serve, R"({"request":"sell","id":)" + Id(held) + R"(,"price":900,"limit":900,"time":"Day"})");
  std::map<double, Json> lapses;
  for (int days = 0; days < 50 && lapses.size() < 3; ++days) {
    const Json advanced = Asked(serve, R"({"request":"advance","days":1})");
    for (const Json& event : advanced.at("events")) {
      if (event.at("event") == "lapse") lapses[event.at("id").get<double>()] = event;
    }
  }
  struct Expected {
    const Json& order;
    const char* symbol;
    const char* side;
    const char* action;
    double quantity;
    double price;
    const char* reason;
  };
  for (const Expected& e : {Expected{day, "HIL", "open", "buy", 100, 1, "day-ended"},
                            Expected{gtc, "BRI", "open", "buy", 200, 1, "too-old"},
                            Expected{held, "HIL", "close", "sell", 100, 900, "day-ended"}}) {
    const Json& lapse = lapses[e.order.at("id").get<double>()];
    ASSERT_TRUE(lapse.is_object()) << "no lapse of " << e.order.dump();
    EXPECT_EQ(lapse.at("symbol"), e.symbol);
    EXPECT_EQ(lapse.at("type"), "Long Equity");
    EXPECT_EQ(lapse.at("side"), e.side);
    EXPECT_EQ(lapse.at("action"), e.action);
    EXPECT_EQ(lapse.at("quantity"), e.quantity);
    EXPECT_EQ(lapse.at("price"), e.price);
    EXPECT_EQ(lapse.at("reason"), e.reason);
    EXPECT_EQ(lapse.at("cashChange"), 0);
  }
  // The position whose sale lapsed is held still, without the order.
  const Json observed = Asked(serve, R"({"request":"observe"})");
  ASSERT_EQ(observed.at("positions").size(), 1u);
  EXPECT_EQ(observed.at("positions")[0].at("id"), held.at("id"));
  EXPECT_TRUE(observed.at("orders").empty());
}

}  // namespace
