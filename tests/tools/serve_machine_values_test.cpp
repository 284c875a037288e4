// Beside every date text of the answers its ISO form, beside every padded
// symbol the symbol unpadded, and numbers as JSON numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <regex>
#include <string>

#include "serve_process.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";

const char* const kDateMembers[] = {"date", "expiry", "lastTradeDate", "lastDividendDate"};

// The ISO form of a date text as the windows write it ("3/13/6") or as the
// date bar does ("Fri  Mar 13, 006"); empty for a day 0, which is no date.
std::string IsoOfText(const std::string& text) {
  static const std::regex kShort(R"((\d+)/(\d+)/(\d+))");
  static const std::regex kLong(R"([A-Z][a-z]{2} +([A-Z][a-z]{2}) (\d+), (\d+))");
  static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  std::smatch m;
  int month = 0;
  int day = 0;
  int year = 0;
  if (std::regex_match(text, m, kShort)) {
    month = std::stoi(m[1]);
    day = std::stoi(m[2]);
    year = std::stoi(m[3]);
  } else if (std::regex_match(text, m, kLong)) {
    month = static_cast<int>(kMonths.find(m[1].str())) / 3 + 1;
    day = std::stoi(m[2]);
    year = std::stoi(m[3]);
  } else {
    ADD_FAILURE() << "no date text: " << text;
  }
  if (month == 0 || day == 0) return "";
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
  return iso;
}

struct Seen {
  int isoDates = 0;
  int noDates = 0;
  int tickers = 0;
};

// Checks the members of every object of the answer; `where` names the place.
void CheckValues(const Json& value, const std::string& where, Seen& seen) {
  static const std::regex kNumberText(R"(\s*-?[0-9][0-9,]*(\.[0-9]+)?%?\s*)");
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) CheckValues(value[i], where + "[" + std::to_string(i) + "]", seen);
    return;
  }
  if (value.is_string()) {
    EXPECT_FALSE(std::regex_match(value.get<std::string>(), kNumberText)) << where << ": a number as text " << value;
    return;
  }
  if (!value.is_object()) return;
  for (auto member = value.begin(); member != value.end(); ++member) {
    const std::string& key = member.key();
    // A letter and the window's lines are texts as the game writes them.
    if (key == "letter" || key == "lines" || key == "overview") continue;
    CheckValues(member.value(), where + "." + key, seen);
    const auto next = std::next(member);
    for (const char* date : kDateMembers) {
      if (key != date) continue;
      ASSERT_TRUE(next != value.end() && next.key() == key + "Iso") << where << ": no " << key << "Iso after " << key;
      if (member.value().is_null()) {
        EXPECT_TRUE(next.value().is_null()) << where << "." << key;
        continue;
      }
      const std::string iso = IsoOfText(member.value().get<std::string>());
      if (iso.empty()) {
        EXPECT_TRUE(next.value().is_null()) << where << "." << key << ": " << member.value();
        ++seen.noDates;
      } else {
        EXPECT_EQ(next.value(), iso) << where << "." << key;
        ++seen.isoDates;
      }
    }
    if (key == "symbol") {
      ASSERT_TRUE(next != value.end() && next.key() == "ticker") << where << ": no ticker after symbol";
      std::string symbol = member.value();
      symbol.erase(0, symbol.find_first_not_of(' '));
      symbol.erase(symbol.find_last_not_of(' ') + 1);
      EXPECT_EQ(next.value(), symbol) << where;
      ++seen.tickers;
    }
  }
}

Json Asked(ServeProcess& serve, const std::string& line) {
  const Json answer = Json::parse(serve.Ask(line), nullptr, false);
  EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << line << "\n  answered: " << answer.dump();
  return answer.is_object() ? answer : Json::object();
}

TEST(ServeMachineValues, EveryDateTextHasItsIsoFormBesideItAndEveryPaddedSymbolItsTicker) {
  ServeProcess serve({"--company-file", kStandardMarket, "--clock", "09:30:00.00"});
  // Stock, index and equity options held, and an order still waiting.
  for (const char* order : {R"({"request":"buy","symbol":"HIL","quantity":100,"margin":2000})",
                            R"({"request":"option-order","symbol":"Index","series":1,"action":"buy","quantity":1})",
                            R"({"request":"option-order","symbol":"BRI","series":2,"action":"sell","quantity":1})"}) {
    Asked(serve, order);
  }
  Seen seen;
  // The days of an advance (the events give ISO dates of their own).
  Json advanced = Asked(serve, R"({"request":"advance","days":3})");
  CheckValues(advanced.at("days"), "advance.days", seen);
  Asked(serve, R"({"request":"buy","symbol":"BRI","quantity":100,"price":1,"limit":1})");
  for (const char* what : {"summary", "account", "companies", "options", "index", "economy", "broker", "bank", "prefs",
                           "personal", "news", "ticker"}) {
    CheckValues(Asked(serve, std::string(R"({"request":"state","what":")") + what + "\"}"), what, seen);
  }
  // HES pays no dividend: its last dividend date is none.
  for (const char* symbol : {"HIL", "HES"}) {
    CheckValues(Asked(serve, std::string(R"({"request":"state","what":"company","symbol":")") + symbol + "\"}"), symbol,
                seen);
  }
  const Json company = Asked(serve, R"({"request":"state","what":"company","symbol":"HES"})");
  EXPECT_EQ(company.at("lastDividendDate"), "1/0/0");
  EXPECT_TRUE(company.at("lastDividendDateIso").is_null());
  const Json account = Asked(serve, R"({"request":"state","what":"account"})");
  ASSERT_EQ(account.at("portfolio").size(), 3u);
  EXPECT_EQ(account.at("portfolio")[1].at("expiryIso"), "0006-04-24");
  EXPECT_TRUE(account.at("portfolio")[0].at("expiryIso").is_null());
  EXPECT_EQ(account.at("unfilled")[0].at("ticker"), "BRI");
  // Every kind was met: dates, no dates, symbols.
  EXPECT_GT(seen.isoDates, 0);
  EXPECT_GT(seen.noDates, 0);
  EXPECT_GT(seen.tickers, 0);
}

}  // namespace
