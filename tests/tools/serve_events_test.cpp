// A bot that only observes, advances and gives orders learns from the
// events of each advance every fill, margin call and movement of its cash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <string>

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

TEST(ServeEvents, ABotFollowsEveryFillMarginCallAndCashMovementOfAFiveYearGameFromTheEvents) {
  ServeProcess serve({"--company-file", kStandardMarket, "--clock", "09:30:00.00"});
  std::map<std::string, int> kinds;
  std::set<double> filled;  // the ids of records the events say were filled
  Json observed = Asked(serve, R"({"request":"observe"})");
  bool over = false;
  for (int day = 0; !over && day < 2000; ++day) {
    const Json& companies = observed.at("companies");
    const std::string symbol = companies.at(day % companies.size()).at("symbol");
    if (day % 7 == 0) {
      Order(serve, R"({"request":"buy","symbol":")" + symbol + R"(","quantity":300,"margin":4000,"fill":"Any part"})");
    }
    if (day % 11 == 0) Order(serve, R"({"request":"option-order","symbol":"Index","series":)" + std::to_string(1 + day % 8) + R"(,"action":"sell","quantity":2})");
    if (day % 13 == 0) Order(serve, R"({"request":"option-order","symbol":"Index","series":)" + std::to_string(1 + day % 8) + R"(,"action":"buy","quantity":1})");
    for (const Json& position : observed.at("positions")) {
      const double id = position.at("id");
      if (position.at("option").is_null() && static_cast<int>(id) % 3 == day % 3) {
        Order(serve, R"({"request":"sell","id":)" + std::to_string(static_cast<long long>(id)) + "}");
      }
    }
    const double before = observed.at("cash");
    const Json advanced = Asked(serve, R"({"request":"advance","days":1})");
    double cash = before;
    for (const Json& event : advanced.at("events")) {
      const std::string kind = event.at("event");
      ++kinds[kind];
      cash += event.at("cashChange").get<double>();
      EXPECT_TRUE(Cents(cash, event.at("cash"))) << event.dump();
      EXPECT_EQ(event.at("date").get<std::string>().size(), 10u) << event.dump();
      if (kind == "fill" && event.at("side") == "open") filled.insert(event.at("id").get<double>());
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
  for (const char* kind : {"fill", "margin-call", "income", "expiry", "game-over"}) {
    EXPECT_GT(kinds[kind], 0) << kind;
  }
}

}  // namespace
