/*
 * Plays whole sessions of the tool's serve command in a child process and judges them by their
 * JSON answers, their exit status and the bytes of the games they save. A request goes out through
 * ServeProcess, its answer passes through Parsed, and Ok and Number then read it, recording a test
 * failure where a needed value is missing. A situation that requests would not easily reach is
 * built in this process with a GameSession, saved to the test's scratch folder and opened by serve
 * from there. Comparisons between two sessions rest on the same market file and the same starting
 * clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "game/game_session.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "serve_process.h"
#include "support/scratch_folder.h"

namespace {

const std::string kSmallMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/small.cos";
// The starting clock is part of what decides a game: the replay test below expects different
// answers from a start one hundredth of a second later. Sessions that are compared must therefore
// share it.
const std::string kClock = "10:00:00.00";

using Json = nlohmann::json;

// Parsing runs with exceptions off, so a broken or empty answer becomes a discarded value, fails
// the check and is replaced by an empty object. Lookups with find still work on that, while at()
// throws for a missing member.
Json Parsed(const std::string& answer) {
  Json value = Json::parse(answer, nullptr, false);
  EXPECT_TRUE(value.is_object()) << "not a JSON object: " << answer;
  return value.is_object() ? value : Json::object();
}

// A missing "ok", or one that is no boolean, counts as false. The empty object Parsed gives for a
// broken answer is thus taken as a refusal, which is why the refusal tests look at the error or
// code as well.
bool Ok(const Json& answer) {
  const auto ok = answer.find("ok");
  return ok != answer.end() && ok->is_boolean() && ok->get<bool>();
}

// Gives 0 for a missing or non-numeric member, after recording a failure that names the key. Ids
// come back as doubles too, so code that writes one into a request has to turn it into text again.
double Number(const Json& object, const char* key) {
  const auto value = object.find(key);
  const bool number = value != object.end() && value->is_number();
  EXPECT_TRUE(number) << key;
  return number ? value->get<double>() : 0.0;
}

// Read in binary so that no byte is translated. A file that cannot be opened gives an empty text,
// so two missing files compare as equal.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks through the mails of this one answer, not those of earlier days. The answer must hold
// "mails", or at() throws, so the caller checks for a refusal first.
bool HasMailFor(const Json& advanced, double id) {
  for (const Json& mail : advanced.at("mails")) {
    if (Number(mail, "id") == id) return true;
  }
  return false;
}

// Advances a day at a time, at most `days` days, until a mail for the
// record arrives; whether it did.
bool AdvanceUntilMailed(ServeProcess& serve, double id, int days) {
  for (int day = 0; day < days; ++day) {
    const Json advanced = Parsed(serve.Ask(R"({"request":"advance","days":1})"));
    // A refused advance ends the wait at once, since its answer need not carry any mails to
    // search.
    if (!Ok(advanced)) return false;
    if (HasMailFor(advanced, id)) return true;
  }
  return false;
}

// Cuts the commission in both of its forms. The JSON member goes with its comma, so
// "commissionPaid":12.5,"x":1 becomes "x":1, and the line of text goes up to its closing quote,
// leaving an empty string. The rest of the answer stays byte for byte.
std::string WithoutCommissionPaid(const std::string& answer) {
  static const std::regex kCommission(R"("commissionPaid":[^,]*,|Game total commission paid: \$ [^"]*)");
  return std::regex_replace(answer, kCommission, "");
}

// The order counts: the first test stores one answer for each view and later pairs them with the
// reopened game's answers by index.
const char* const kStateViews[] = {"summary", "companies", "options", "economy", "prefs", "personal", "news", "ticker"};

// Each test gets a scratch folder of its own, so file names such as "played.gam" can be used in
// several tests without meeting.
class ServeTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.PathOf(name); }
  // The path goes into the JSON text unescaped, so an escape in the name is read by serve as a
  // JSON escape. The NUL byte test relies on this.
  std::string SaveLine(const std::string& name) const { return R"({"request":"save","file":")" + File(name) + "\"}"; }

 private:
  ScratchFolder folder_{"taviro-serve"};
};

// One long session whose steps build on each other: the id from the purchase names the position,
// its sale and the mails of both. The saved game is then opened in a second process and compared
// with the first.
TEST_F(ServeTest, BuysWaitsForFillAndMailSellsBorrowsPaysBackSavesAndReopensTheSameGame) {
  // Declared outside the block so that the answers outlive the first process, which has ended
  // before the second one opens the file.
  std::vector<std::string> views;
  {
    ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
    // A price well above the market: the fill comes at the market's price.
    const Json bought = Parsed(serve.Ask(R"({"request":"buy","symbol":"JOR","quantity":100,"price":40})"));
    ASSERT_TRUE(Ok(bought)) << bought.dump();
    const double id = Number(bought, "id");
    // The mail arrives under the order's id once it is filled. Twenty days is the limit, after
    // which the test stops, since the position read below would not be there.
    ASSERT_TRUE(AdvanceUntilMailed(serve, id, 20));
    const Json account = Parsed(serve.Ask(R"({"request":"state","what":"account"})"));
    ASSERT_EQ(account.at("portfolio").size(), 1u);
    const Json& position = account.at("portfolio")[0];
    EXPECT_EQ(Number(position, "id"), id);
    EXPECT_EQ(Number(position, "quantity"), 100);
    EXPECT_TRUE(position.at("canSell").get<bool>());

    // An order waiting for its fill is cancelled once the question is answered Yes.
    const double waiting = Number(Parsed(serve.Ask(R"({"request":"buy","symbol":"MOL","quantity":100})")), "id");
    // The closing brace is left off so that the request can be sent both without and with an
    // answer. The id is a double, so std::to_string writes 2 as 2.000000, which is still a whole
    // number in value.
    const std::string cancel = R"({"request":"cancel","id":)" + std::to_string(waiting);
    // Without an "answer" the question is not taken as a yes: the request itself succeeds, but the
    // order stays.
    EXPECT_FALSE(Parsed(serve.Ask(cancel + "}")).at("cancelled").get<bool>());
    const Json cancelled = Parsed(serve.Ask(cancel + R"(,"answer":"yes"})"));
    EXPECT_TRUE(cancelled.at("cancelled").get<bool>());
    EXPECT_EQ(cancelled.at("questions")[0].at("answer").get<std::string>(), "yes");
    EXPECT_TRUE(Parsed(serve.Ask(R"({"request":"state","what":"account"})")).at("unfilled").empty());

    // The position sells at a price near the market too, and its sale is mailed.
    ASSERT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"sell","id":)" + std::to_string(id) + R"(,"price":1})"))));
    // The sale is mailed under the same id as the purchase. The purchase's mail cannot be mistaken
    // for it, because AdvanceUntilMailed searches just the answers to its own advances.
    ASSERT_TRUE(AdvanceUntilMailed(serve, id, 20));
    const Json summary = Parsed(serve.Ask(R"({"request":"state","what":"summary"})"));
    // Whether the trade gained or lost depends on the market, so the three counts are added: one
    // finished trade gives 1 whichever of them it fell into.
    EXPECT_EQ(
        Number(summary, "profitableTrades") + Number(summary, "breakEvenTrades") + Number(summary, "losingTrades"), 1);
    // The position is gone: another sale of it is refused.
    const Json again = Parsed(serve.Ask(R"({"request":"sell","id":)" + std::to_string(id) + "}"));
    EXPECT_FALSE(Ok(again));
    EXPECT_EQ(again.at("error").get<std::string>(), "This position is no longer held, so it cannot be sold.");

    const Json lent = Parsed(serve.Ask(R"({"request":"borrow","amount":1000})"));
    ASSERT_TRUE(Ok(lent)) << lent.dump();
    EXPECT_EQ(Number(lent, "principal"), 1000);
    // The loan runs on the terms the opened Bank Loan window offers.
    EXPECT_GE(Number(lent, "rate"), 8);
    // No time is played between borrowing and paying back, so no interest joins the debt: 1000
    // less 500 leaves 500, and the cash falls by the same 500.
    const Json repaid = Parsed(serve.Ask(R"({"request":"payback","amount":500})"));
    ASSERT_TRUE(Ok(repaid)) << repaid.dump();
    EXPECT_EQ(Number(repaid, "total"), 500);
    EXPECT_EQ(Number(repaid, "availCash"), Number(lent, "availCash") - 500);

    // The views are asked for after the save with no advance between, so they describe the very
    // state the file holds.
    ASSERT_TRUE(Ok(Parsed(serve.Ask(SaveLine("played.gam")))));
    for (const char* what : kStateViews)
      views.push_back(serve.Ask(std::string(R"({"request":"state","what":")") + what + "\"}"));
    // The answer is compared as text, so a quit carries nothing beside "ok". Finish then closes
    // the pipes and collects the exit status.
    EXPECT_EQ(serve.Ask(R"({"request":"quit"})"), R"({"ok":true})");
    EXPECT_EQ(serve.Finish(), 0);
  }
  ServeProcess reopened({File("played.gam"), "--clock", kClock});
  // The first answer, which carries the protocol's version, out of the way.
  ASSERT_TRUE(Ok(Parsed(reopened.Ask(R"({"request":"version"})"))));
  // The answers are compared as text, not as parsed values, so the order of members and the way
  // numbers are written must survive saving and loading as well.
  for (std::size_t i = 0; i < std::size(kStateViews); ++i) {
    // The broker's commission total is not in a saved game: after a load
    // it counts again from 0.
    EXPECT_EQ(
        WithoutCommissionPaid(reopened.Ask(std::string(R"({"request":"state","what":")") + kStateViews[i] + "\"}")),
        WithoutCommissionPaid(views[i]));
  }
  // The comparison above cut the commission out, so its value after a load is checked here on its
  // own.
  EXPECT_EQ(Number(Parsed(reopened.Ask(R"({"request":"state","what":"summary"})")), "commissionPaid"), 0);
  ASSERT_TRUE(Ok(Parsed(reopened.Ask(SaveLine("again.gam")))));
  // Saving a game just loaded has to give the same file again. A value lost or rounded on the way
  // in or out would show here even if no view prints it.
  EXPECT_EQ(Bytes(File("again.gam")), Bytes(File("played.gam")));
  // The history went with the game and came back with it.
  EXPECT_EQ(Bytes(File("again.history")), Bytes(File("played.history")));
  // Bytes gives an empty text for a file that is not there, so without this line two missing
  // histories would pass the comparison above.
  EXPECT_GT(Bytes(File("played.history")).size(), 0u);
}

// The error is matched by its beginning, which leaves room for long lists of names and for the
// system's own words at the end. The code is matched whole.
struct BadLine {
  const char* line;
  const char* error;  // the start of the answer's error
  const char* code;
};

const BadLine kBadLines[] = {
    {"not json", "not JSON: expected a value at character 1", "not-json"},
    {"", "not JSON: expected a value at character 1", "not-json"},
    {"[1,2]", "a request is a JSON object", "not-object"},
    {"{}", "a request names itself in \"request\"", "unknown-request"},
    {R"({"request":7})", "a request names itself in \"request\"", "unknown-request"},
    {R"({"request":"fly"})", "unknown request \"fly\"; the requests are advance, state,", "unknown-request"},
    {R"({"request":"advance"})", "advance: give \"days\" or \"seconds\", one of them", "bad-field"},
    {R"({"request":"advance","days":1,"seconds":5})", "advance: give \"days\" or \"seconds\", one of them",
     "bad-field"},
    {R"({"request":"advance","days":0})", "advance: \"days\" must be a whole number from 1 to 10000", "bad-field"},
    {R"({"request":"advance","days":"5"})", "advance: \"days\" must be a whole number from 1 to 10000", "bad-field"},
    {R"({"request":"advance","days":2.5})", "advance: \"days\" must be a whole number from 1 to 10000", "bad-field"},
    {R"({"request":"advance","days":1,"answer":"maybe"})", "advance: \"answer\" must be one of \"no\", \"yes\"",
     "bad-field"},
    {R"({"request":"advance","days":1,"answer":true})", "advance: \"answer\" must be one of \"no\", \"yes\"",
     "bad-field"},
    {R"({"request":"state"})", "state: \"what\" is missing", "missing-field"},
    {R"({"request":"state","what":"everything"})", "state: \"what\" must be one of \"summary\"", "bad-field"},
    {R"({"request":"state","what":"company","symbol":"NOPE"})", "state: no listed company has the symbol \"NOPE\"",
     "unknown-symbol"},
    {R"({"request":"state","what":"summary","symbol":"JOR"})", "state: \"symbol\" is no field of this request",
     "unknown-field"},
    {R"({"request":"buy"})", "buy: \"symbol\" is missing", "missing-field"},
    {R"({"request":"buy","symbol":"JOR","quantiy":100})", "buy: \"quantiy\" is no field of this request",
     "unknown-field"},
    {R"({"request":"buy","symbol":"JOR","quantity":-5})", "buy: \"quantity\" must be a whole number, 0 or more",
     "bad-field"},
    {R"({"request":"buy","symbol":"JOR","quantity":1.5})", "buy: \"quantity\" must be a whole number, 0 or more",
     "bad-field"},
    {R"({"request":"buy","symbol":"JOR","quantity":"100"})",
     "buy: \"quantity\" must be a whole number, 0 or more, that fits in the field's 7 characters", "bad-field"},
    {R"({"request":"buy","symbol":"JOR","quantity":12345678})",
     "buy: \"quantity\" must be a whole number, 0 or more, that fits in the field's 7 characters", "bad-field"},
    {R"({"request":"buy","symbol":"JOR","price":0.00000001})",
     "buy: \"price\" must be a number, 0 or more, that fits in the field's 7 characters", "bad-field"},
    {R"({"request":"buy","symbol":"JOR","price":0})", "Invalid price! Can't be <= 0", "refused"},
    {R"({"request":"buy","symbol":"JOR","fill":"Some"})", "buy: \"fill\" must be one of \"AON\", \"Any part\"",
     "bad-field"},
    {R"({"request":"sell","id":999})", "The trading account holds no order or position with this id.", "unknown-id"},
    {R"({"request":"sell","id":"1"})", "sell: \"id\" must be a whole number from 1 to", "bad-field"},
    {R"({"request":"analyse-sell","id":999})", "The trading account holds no order or position with this id.",
     "unknown-id"},
    {R"({"request":"cancel","id":999})", "cancel: no unfilled order has id 999", "unknown-id"},
    {R"({"request":"set-broker","margin1":1234})",
     "set-broker: \"margin1\" must be a whole number, 0 or more, that fits in the field's 3 characters", "bad-field"},
    {R"({"request":"set-broker","stockMinimum":4.5})", "set-broker: \"stockMinimum\" must be a whole number",
     "bad-field"},
    {R"({"request":"set-broker","minimum":4})", "set-broker: \"minimum\" is no field of this request", "unknown-field"},
    {R"({"request":"state","what":"account","id":1})", "state: \"id\" is no field of this request", "unknown-field"},
    {R"({"request":"close-out","id":1})", "This is a stock position: stock is sold, not closed out.", "refused"},
    {R"({"request":"exercise","id":2,"premium":2})", "exercise: \"premium\" is no field of this request",
     "unknown-field"},
    {R"({"request":"exercise","id":999})", "The trading account holds no order or position with this id.",
     "unknown-id"},
    {R"({"request":"option-order","symbol":"Index","series":9,"action":"buy"})",
     "option-order: \"series\" must be a whole number from 1 to 8", "bad-field"},
    {R"({"request":"option-order","symbol":"Index","series":1})", "option-order: \"action\" is missing",
     "missing-field"},
    {R"({"request":"option-order","symbol":"ISS","series":1,"action":"buy"})",
     "Issemont Pictures has no option series on the Available Options list.", "refused"},
    {R"({"request":"option-order","symbol":"Index","series":1,"action":"buy","quantity":1e12})",
     "option-order: \"quantity\" must be a whole number, 0 or more, that fits in the field's 7 characters",
     "bad-field"},
    {R"({"request":"option-order","symbol":"Index","series":1,"action":"buy","premium":0})",
     "Invalid price! Can't be <= 0", "refused"},
    {R"({"request":"borrow","amount":-5})", "borrow: \"amount\" must be a whole number, 0 or more", "bad-field"},
    {R"({"request":"payback","amount":12345678})", "payback: \"amount\" must be a whole number, 0 or more",
     "bad-field"},
    {R"({"request":"set-prefs","tickerSpeed":"Warp"})",
     "set-prefs: \"tickerSpeed\" must be one of \"Off\", \"Fast\", \"Medium\", \"Slow\"", "bad-field"},
    {R"({"request":"set-prefs","soundEffects":false,"grossIncomeTax":123456})",
     "set-prefs: \"grossIncomeTax\" must be a number, 0 or more, that fits in the field's 5 characters", "bad-field"},
    {R"({"request":"set-personal","name":"\u20ac"})", "set-personal: \"name\" may hold only Latin-1 characters",
     "bad-field"},
    {R"({"request":"set-personal","name":"Player","income":"lots"})", "set-personal: \"income\" must be a whole number",
     "bad-field"},
    {R"({"request":"set-personal","name":"Ann\nLee"})",
     "set-personal: \"name\" may hold only characters a player can type", "bad-field"},
    {R"({"request":"set-personal","name":"Ann\u0000Lee"})",
     "set-personal: \"name\" may hold only characters a player can type", "bad-field"},
    {R"({"request":"set-personal","name":"Ann\u0085Lee"})",
     "set-personal: \"name\" may hold only characters a player can type", "bad-field"},
    {R"({"request":"set-prefs","capitalGainsTax":"25"})", "set-prefs: \"capitalGainsTax\" must be a number, 0 or more",
     "bad-field"},
    {R"({"request":"set-personal","name":"1234567890123456789012345678901"})",
     "set-personal: \"name\" may hold at most 30 characters", "bad-field"},
    {R"({"request":"set-prefs","soundEffects":"On"})", "set-prefs: \"soundEffects\" must be true or false",
     "bad-field"},
    {R"({"request":"save","file":""})", "save: \"file\" must be a file name", "bad-field"},
    {R"({"request":"save","file":"/nonexistent-folder/game.gam"})",
     "Cannot write file \"/nonexistent-folder/game.gam\": cannot create a temporary file in \"/nonexistent-folder\": ",
     "save-failed"},
    {R"({"request":"save","file":"/proc/version"})",
     "Cannot write file \"/proc/version\": cannot create a temporary file in \"/proc\": ", "save-failed"},
    {R"({"request":"analyse-buy","symbol":"HI\u0000L","quantity":100})",
     "analyse-buy: no listed company has the symbol \"HI\\0L\"", "unknown-symbol"},
    {R"({"request":"buy","symbol":"JOR","quan\u0000tity":100})", "buy: \"quan\\0tity\" is no field of this request",
     "unknown-field"},
    {R"({"request":"quit","now":true})", "quit: \"now\" is no field of this request", "unknown-field"},
};

// Sends the whole table to one game saved before and after. Since the two files must match, a row
// added to the table has to be one that is refused without a trace.
TEST_F(ServeTest, EveryBadLineGetsAnErrorAndLeavesTheGameAsItWas) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  ASSERT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"buy","symbol":"JOR","quantity":100,"price":40})"))));
  // A bought index call (id 2) beside the shares (id 1).
  ASSERT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"option-order","symbol":"Index","series":1,"action":"buy"})"))));
  // Gives both orders time to be filled: the close-out row for id 1 expects the message about a
  // stock position, not the one about a waiting order.
  ASSERT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"advance","days":3})"))));
  ASSERT_TRUE(Ok(Parsed(serve.Ask(SaveLine("before.gam")))));
  for (const BadLine& bad : kBadLines) {
    const Json answer = Parsed(serve.Ask(bad.line));
    EXPECT_FALSE(Ok(answer)) << bad.line;
    // Stops the test here, because reading a missing error on the next line would throw.
    ASSERT_TRUE(answer.contains("error") && answer.at("error").is_string()) << bad.line;
    const std::string error = answer.at("error").get<std::string>();
    // A search from the back limited to position 0 finds the text just when the error begins with
    // it.
    EXPECT_EQ(error.rfind(bad.error, 0), 0u) << bad.line << "\n  answered: " << error;
    EXPECT_EQ(answer.value("code", ""), bad.code) << bad.line;
  }
  // A line too long to be a request is read to its end and refused.
  const Json tooLong = Parsed(serve.Ask(std::string(100000, ' ') + R"({"request":"quit"})"));
  // The 100000 spaces pass the limit before the request begins. If the rest of the line were taken
  // as a line of its own, its quit would end the session and the save below would get no answer.
  EXPECT_EQ(tooLong.at("error").get<std::string>(), "a request line holds at most 65536 bytes");
  EXPECT_EQ(tooLong.at("code").get<std::string>(), "too-long");
  ASSERT_TRUE(Ok(Parsed(serve.Ask(SaveLine("after.gam")))));
  // Equal bytes show that not one of the refused lines left a change in what a saved game holds.
  EXPECT_EQ(Bytes(File("after.gam")), Bytes(File("before.gam")));
}

// A bank request opens the Bank Loan window, whose opening refresh brings
// the account up to today and draws the offered terms, even when its button
// is refused; the account itself stays as it was.
TEST_F(ServeTest, ARefusedBankRequestRefreshesTheTermsButLeavesTheAccount) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  const Json before = Parsed(serve.Ask(R"({"request":"state","what":"bank"})"));
  // An amount of 0 is within the field's rule of 0 or more, so this refusal comes from the
  // borrowing itself. The next one comes from a debt that does not exist.
  EXPECT_EQ(Parsed(serve.Ask(R"({"request":"borrow","amount":0})")).at("error").get<std::string>(),
            "Enter an amount to borrow!");
  EXPECT_EQ(Parsed(serve.Ask(R"({"request":"payback","amount":100})")).at("error").get<std::string>(),
            "You don't owe anything!");
  const Json after = Parsed(serve.Ask(R"({"request":"state","what":"bank"})"));
  // The offered terms are left out of this list, because opening the window may draw them anew.
  // The five sums belong to the account and must stay.
  for (const char* unchanged : {"availCash", "principal", "interest", "total", "arrears"})
    EXPECT_EQ(Number(after, unchanged), Number(before, unchanged)) << unchanged;
}

// Sell, Close Out and Exercise refuse what the trading account's buttons
// refuse, each problem with its own message, and analysing says the same.
TEST_F(ServeTest, ThePositionCommandsNameTheProblemTheyRefuse) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  const double stock = Number(Parsed(serve.Ask(R"({"request":"buy","symbol":"MOL","quantity":100,"price":50})")), "id");
  const double option = Number(
      Parsed(serve.Ask(R"({"request":"option-order","symbol":"JOR","series":1,"action":"buy","quantity":1})")), "id");
  // Two days let the share and option orders be filled. The order placed after this line stays
  // unfilled, because no later request moves the clock, and so each of the three situations exists
  // at once.
  ASSERT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"advance","days":2})"))));
  const double waiting = Number(Parsed(serve.Ask(R"({"request":"buy","symbol":"JOR","quantity":10})")), "id");
  // Goes through a whole number because std::to_string on a double would add six decimals.
  const auto id = [](double record) { return std::to_string(static_cast<long long>(record)); };
  // The lines are std::string, not const char*, since they are put together with ids known only
  // once the orders are placed.
  const struct {
    std::string line;
    const char* error;
  } cases[] = {
      {R"({"request":"sell","id":)" + id(waiting) + "}",
       "This order has not been filled yet, so there is no position to sell."},
      {R"({"request":"analyse-sell","id":)" + id(waiting) + "}",
       "This order has not been filled yet, so there is no position to sell."},
      {R"({"request":"sell","id":)" + id(option) + "}",
       "This is an option position: options are closed out or exercised, not sold."},
      {R"({"request":"sell","id":99999})", "The trading account holds no order or position with this id."},
      {R"({"request":"close-out","id":)" + id(stock) + "}", "This is a stock position: stock is sold, not closed out."},
      {R"({"request":"close-out","id":)" + id(waiting) + "}",
       "This order has not been filled yet, so there is no position to close out."},
      {R"({"request":"exercise","id":99999})", "The trading account holds no order or position with this id."},
      {R"({"request":"analyse-exercise","id":)" + id(stock) + "}",
       "This is a stock position: stock is sold, not exercised."},
  };
  for (const auto& c : cases) {
    const Json answer = Parsed(serve.Ask(c.line));
    EXPECT_FALSE(Ok(answer)) << c.line;
    EXPECT_EQ(answer.at("error").get<std::string>(), c.error) << c.line;
  }
  // The positions themselves are taken.
  EXPECT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"analyse-sell","id":)" + id(stock) + "}"))));
  // With the line before, this shows that the same two ids are accepted by the commands that suit
  // them, so the refusals above came from the kind of position. Analysing places no order, so the
  // one does not disturb the other.
  EXPECT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"analyse-exercise","id":)" + id(option) + "}"))));
}

// A file name with a NUL byte is refused whole, not written up to the byte.
TEST_F(ServeTest, SaveRefusesAFileNameWithANulByte) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  const Json answer = Parsed(serve.Ask(SaveLine("nul\\u0000tail.gam")));
  ASSERT_FALSE(Ok(answer));
  EXPECT_EQ(answer.at("error").get<std::string>(),
            "Cannot write file \"" + File("nul") + "\\0tail.gam\": the file name holds a NUL byte");
  // A name cut off at the NUL byte would have created a file called "nul" in the scratch folder.
  EXPECT_FALSE(std::filesystem::exists(File("nul")));
}

// A session of every kind of request that changes or shows the game.
const char* const kScript[] = {
    R"({"request":"buy","symbol":"MOL","quantity":200,"price":50,"fill":"Any part","time":"Day"})",
    R"({"request":"advance","days":3})",
    R"({"request":"state","what":"summary"})",
    R"({"request":"option-order","symbol":"Index","series":6,"action":"buy","quantity":9})",
    R"({"request":"borrow","amount":99999,"answer":"yes"})",
    R"({"request":"advance","seconds":900})",
    R"({"request":"state","what":"bank"})",
    R"({"request":"analyse-close-out","id":OPTION_ID})",
    R"({"request":"state","what":"companies"})",
    R"({"request":"state","what":"news"})",
    R"({"request":"set-prefs","tickerSpeed":"Fast"})",
    R"({"request":"advance","days":25})",
    R"({"request":"state","what":"ticker"})",
    R"({"request":"state","what":"company","symbol":"ZEL"})",
    R"({"request":"state","what":"account"})",
    R"({"request":"state","what":"options"})",
};

// OPTION_ID in a line stands for the id the option order's answer gave.
std::vector<std::string> PlayScript(const std::string& clock) {
  // A process for each playing, so that ids and the game start afresh. It ends when the function
  // returns.
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", clock});
  std::vector<std::string> answers;
  // Stands in until the option order has been answered. In the script that order has to come
  // before the line with OPTION_ID, or the id 0 would be sent.
  std::string optionId = "0";
  // Takes a copy of the line, since the mark in it may be replaced while the script itself must
  // stay as it is for the next playing.
  for (std::string line : kScript) {
    const std::string mark = "OPTION_ID";
    if (const std::size_t at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), optionId);
    answers.push_back(serve.Ask(line));
    if (line.find(R"("option-order")") != std::string::npos)
      optionId = std::to_string(static_cast<long long>(Number(Parsed(answers.back()), "id")));
  }
  return answers;
}

TEST_F(ServeTest, ASessionReplayedFromTheSameClockGivesTheSameAnswersByteForByte) {
  // The first playing is also checked for refusals: a script that was refused throughout would
  // replay just as faithfully and prove little.
  const std::vector<std::string> first = PlayScript(kClock);
  for (const std::string& answer : first) EXPECT_TRUE(Ok(Parsed(answer))) << answer;
  EXPECT_EQ(PlayScript(kClock), first);
  // A start one hundredth of a second later has to change at least one answer. This shows that the
  // script depends on the clock, so the equality above means something.
  EXPECT_NE(PlayScript("10:00:00.01"), first);
}

// The play command plays 3000 seconds at one go and writes the game, and serve then reaches the
// same moment from the same start by several requests.
TEST_F(ServeTest, AdvancingInStepsPlaysTheGameThatPlayPlaysInOne) {
  const std::string played = File("played.gam");
  const std::string command = std::string(TAVIRO_TOOL_PATH) + " play --company-file " + kSmallMarket + " --clock " +
                              kClock + " --seconds 3000 --out " + played + " > /dev/null";
  // The test stops unless the command ends with status 0, as there would be no game to compare
  // with.
  ASSERT_EQ(std::system(command.c_str()), 0);
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  // The steps add up to 1 + 999 + 1000 + 1000 = 3000 seconds. Their uneven lengths show that it
  // does not matter where an advance is cut.
  for (const char* seconds : {"1", "999", "1000", "1000"}) {
    const Json advanced = Parsed(serve.Ask(std::string(R"({"request":"advance","seconds":)") + seconds + "}"));
    ASSERT_TRUE(Ok(advanced));
  }
  ASSERT_TRUE(Ok(Parsed(serve.Ask(SaveLine("served.gam")))));
  EXPECT_EQ(Bytes(File("served.gam")), Bytes(played));
}

TEST_F(ServeTest, AfterGameOverTheGameCanStillBeLookedAtAndSaved) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  // 10000 is the largest number of days a request may give and more than the game lasts, so the
  // advance meets the end of the game on its way and still answers with "ok".
  const Json ended = Parsed(serve.Ask(R"({"request":"advance","days":10000})"));
  ASSERT_TRUE(Ok(ended));
  EXPECT_TRUE(ended.at("gameOver").get<bool>());
  // A reference into the answer, so it is valid as long as `ended` is. The check that it is not
  // empty has to come before back() is called on it.
  const Json& messages = ended.at("messages");
  ASSERT_FALSE(messages.empty());
  // The end of the game is the last message of the advance, after those of the days played before
  // it.
  EXPECT_EQ(messages.back().at("caption").get<std::string>(), "Game Over!");
  // The game as the end found it, for a script to judge.
  ASSERT_TRUE(ended.contains("final") && ended.at("final").is_object());
  const Json& final = ended.at("final");
  // The summary is taken at the end itself, which came after five years, well short of the days
  // asked for.
  EXPECT_EQ(Number(final.at("summary"), "yearsPlayed"), 5);
  EXPECT_GT(Number(final.at("day"), "index"), 0);
  EXPECT_TRUE(final.at("account").contains("portfolio"));

  for (const char* line : {R"({"request":"state","what":"summary"})", R"({"request":"version"})"}) {
    EXPECT_TRUE(Ok(Parsed(serve.Ask(line)))) << line;
  }
  const Json observed = Parsed(serve.Ask(R"({"request":"observe"})"));
  ASSERT_TRUE(Ok(observed));
  EXPECT_TRUE(observed.at("gameOver").get<bool>());
  EXPECT_TRUE(Ok(Parsed(serve.Ask(SaveLine("ended.gam")))));
  // Requests that would play on are refused with a code of their own, so a script can tell the end
  // of the game from a mistake in its request.
  for (const char* line : {R"({"request":"advance","days":1})", R"({"request":"buy","symbol":"JOR"})"}) {
    const Json refused = Parsed(serve.Ask(line));
    EXPECT_FALSE(Ok(refused));
    EXPECT_EQ(refused.value("code", ""), "game-over") << line;
  }
  EXPECT_EQ(serve.Ask(R"({"request":"quit"})"), R"({"ok":true})");
  EXPECT_EQ(serve.Finish(), 0);
}

TEST_F(ServeTest, AnAdvanceByDaysEndsEvenWhenTheGamesDayLengthIsOneNoDayReaches) {
  // A saved game whose day is longer than a whole day of the clock: a day
  // starts only when the clock passes midnight.
  {
    // The game is changed and saved in this process, and the block ends the session before serve
    // opens the file.
    QuietHost host;
    GameSession session(host);
    ASSERT_TRUE(NewGame(session, kSmallMarket));
    session.State().Timer->liDayLength = 2000000000;
    std::string error;
    ASSERT_TRUE(SaveGame(session, File("long-days.gam"), error)) << error;
  }
  ServeProcess serve({File("long-days.gam"), "--clock", kClock});
  const Json advanced = Parsed(serve.Ask(R"({"request":"advance","days":30})"));
  ASSERT_TRUE(Ok(advanced));
  // The answer comes back with fewer day entries than the 30 asked for. An advance that waited for
  // the full number without another limit would hang here instead of failing.
  EXPECT_LT(advanced.at("days").size(), 30u);
  EXPECT_EQ(serve.Ask(R"({"request":"quit"})"), R"({"ok":true})");
}

TEST_F(ServeTest, AccountAndSummaryGiveTheSumsAsTheGameHoldsThem) {
  // Cash that a running sum of twentieths left a hair above 179.2: the
  // windows show 179.2, serve the number itself.
  double cash = 0;
  // 3584 times 0.05 is 179.2 on paper, but 0.05 has no exact binary form, so adding it again and
  // again gathers a small error.
  for (int day = 0; day < 3584; ++day) cash += 0.05;
  // Makes sure that the error is really there. If the sum were exactly 179.2, a rounded answer
  // could not be told from an exact one.
  ASSERT_NE(cash, 179.2);
  {
    QuietHost host;
    GameSession session(host);
    ASSERT_TRUE(NewGame(session, kSmallMarket));
    session.State().PersonalInfo->dAvailCash = cash;
    std::string error;
    ASSERT_TRUE(SaveGame(session, File("summed.gam"), error)) << error;
  }
  ServeProcess serve({File("summed.gam"), "--clock", kClock});
  // Compared without tolerance: the number must come through the saved file and the JSON text as
  // the same double, so neither may drop digits.
  EXPECT_EQ(Number(Parsed(serve.Ask(R"({"request":"state","what":"account"})")), "availCash"), cash);
  const Json summary = Parsed(serve.Ask(R"({"request":"state","what":"summary"})"));
  EXPECT_EQ(Number(summary, "availCash"), cash);
  // The line as the window writes it is rounded to 179.2, in the same answer that gives the exact
  // number.
  EXPECT_EQ(summary.at("lines").at(5).get<std::string>(), "+ Available cash: $ 179.2");
  EXPECT_EQ(serve.Ask(R"({"request":"quit"})"), R"({"ok":true})");
}

TEST_F(ServeTest, EndsAtTheEndOfItsInputAndRefusesABadStart) {
  // Finish closes the requests without having sent one, and serve takes the end of its input as an
  // orderly end with status 0.
  ServeProcess served({"--company-file", kSmallMarket, "--clock", kClock});
  EXPECT_EQ(served.Finish(), 0);
  // A missing clock is a fault of the command line and gives 2, while a market or game file that
  // is not there gives 1. The constructor does not wait for the child's start, so the exit status
  // is where these failures show.
  ServeProcess noClock({"--company-file", kSmallMarket});
  EXPECT_EQ(noClock.Finish(), 2);
  ServeProcess missing({"--company-file", File("missing.cos"), "--clock", kClock});
  EXPECT_EQ(missing.Finish(), 1);
  ServeProcess notAGame({File("missing.gam"), "--clock", kClock});
  EXPECT_EQ(notAGame.Finish(), 1);
}

}  // namespace

namespace {

// The answers are compared as text because the place of the members matters as well: the version
// and the tag come right after "ok", before the request's own members.
TEST_F(ServeTest, TheFirstAnswerGivesTheVersionAndEveryAnswerEchoesItsTag) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  // The version once, though the request asks for it too.
  EXPECT_EQ(serve.Ask(R"({"request":"version","tag":{"n":[1,"two",null]}})"),
            R"({"ok":true,"protocolVersion":2,"tag":{"n":[1,"two",null]},"program":"taviro-tool serve"})");
  // Asking for the version gives it again in a later answer.
  EXPECT_EQ(serve.Ask(R"({"request":"version"})"), R"({"ok":true,"protocolVersion":2,"program":"taviro-tool serve"})");
  // A refusal carries the tag too, so a script can match it to its request. It has no version,
  // being neither the first answer nor one that was asked for it.
  EXPECT_EQ(
      serve.Ask(R"({"request":"buy","symbol":"jor","quantity":0.5,"tag":7})"),
      R"({"ok":false,"tag":7,"code":"bad-field","error":"buy: \"quantity\" must be a whole number, 0 or more, that fits in the field's 7 characters"})");
  // Symbols match in either case.
  const Json bought = Parsed(serve.Ask(R"({"request":"buy","symbol":"jor","quantity":100,"tag":"b"})"));
  EXPECT_TRUE(Ok(bought));
  EXPECT_EQ(bought.at("tag"), "b");
  // An ordinary later answer leaves the version out.
  EXPECT_FALSE(bought.contains("protocolVersion"));
}

TEST_F(ServeTest, AGameObservedEveryDaySavesAsOneNeverObserved) {
  // Two processes start from the same market and clock and get the same orders and advances. The
  // one difference is that the first is observed each day, so a difference in the saved games can
  // come from observing alone.
  ServeProcess looked({"--company-file", kSmallMarket, "--clock", kClock});
  ServeProcess unlooked({"--company-file", kSmallMarket, "--clock", kClock});
  for (ServeProcess* serve : {&looked, &unlooked}) {
    ASSERT_TRUE(Ok(Parsed(serve->Ask(R"({"request":"buy","symbol":"JOR","quantity":100,"margin":2000})"))));
  }
  double cash = 0;
  for (int day = 0; day < 40; ++day) {
    const Json observed = Parsed(looked.Ask(R"({"request":"observe","options":["JOR","Index","ISS"]})"));
    ASSERT_TRUE(Ok(observed));
    // Ten characters is the length of an ISO date with a year of four digits, such as 0006-04-24.
    EXPECT_EQ(observed.at("date").get<std::string>().size(), 10u);
    EXPECT_EQ(observed.at("options").at("JOR").size(), 8u);
    // Keeps the amount of the latest observation, so the check after the loop speaks of the
    // fortieth one.
    cash = Number(observed, "cash");
    for (ServeProcess* serve : {&looked, &unlooked})
      ASSERT_TRUE(Ok(Parsed(serve->Ask(R"({"request":"advance","days":1})"))));
  }
  const Json observed = Parsed(looked.Ask(R"({"request":"observe","options":["JOR"]})"));
  ASSERT_EQ(observed.at("positions").size(), 1u);
  const Json& position = observed.at("positions").at(0);
  EXPECT_EQ(position.at("symbol"), "JOR");
  // The purchase gave a margin of 2000, so part of the price is borrowed and the position has to
  // show a loan.
  EXPECT_GT(Number(position, "loan"), 0);
  EXPECT_TRUE(position.at("option").is_null());
  EXPECT_GT(cash, 0);
  ASSERT_TRUE(Ok(Parsed(looked.Ask(SaveLine("looked.gam")))));
  ASSERT_TRUE(Ok(Parsed(unlooked.Ask(SaveLine("unlooked.gam")))));
  // Observing must neither draw a random number nor bring a value up to date that the game saves,
  // or the files would part.
  EXPECT_EQ(Bytes(File("looked.gam")), Bytes(File("unlooked.gam")));
}

TEST_F(ServeTest, ObserveGivesTheVirtualClockAndTheRealTimeSinceServeStarted) {
  // From 10:00:00, 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives 11:02:05. From
  // 23:59:59.50, 2 seconds run past midnight, and the clock starts again at 00:00:01.50.
  const struct {
    const char* start;
    const char* seconds;
    const char* after;
  } cases[] = {
      {"10:00:00.00", "3725", "11:02:05.00"}, {"23:59:59.50", "2", "00:00:01.50"},  // past midnight
  };
  for (const auto& c : cases) {
    ServeProcess serve({"--company-file", kSmallMarket, "--clock", c.start});
    const Json first = Parsed(serve.Ask(R"({"request":"observe"})"));
    EXPECT_EQ(first.at("clock"), c.start);
    EXPECT_GE(Number(first, "elapsedMs"), 0);
    EXPECT_FALSE(first.at("gameOver").get<bool>());
    ASSERT_TRUE(Ok(Parsed(serve.Ask(std::string(R"({"request":"advance","seconds":)") + c.seconds + "}"))));
    const Json later = Parsed(serve.Ask(R"({"request":"observe"})"));
    EXPECT_EQ(later.at("clock"), c.after);
    // Real time differs from run to run, so it is just required not to go backwards. It is apart
    // from the virtual clock, which the advance moved by an exact amount.
    EXPECT_GE(Number(later, "elapsedMs"), Number(first, "elapsedMs"));
  }
}

// The id of an order the request recorded.
double OrderId(ServeProcess& serve, const std::string& line) {
  // A refusal is recorded with its answer, and 0 is returned without asking Number for an id,
  // which would record a second failure for the same cause.
  const Json placed = Parsed(serve.Ask(line));
  EXPECT_TRUE(Ok(placed)) << line << ": " << placed.dump();
  return Ok(placed) ? Number(placed, "id") : 0;
}

TEST_F(ServeTest, ObservedPositionsAreWorthWhatTheAccountShowsAndCarryTheirOrders) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  const double stock = OrderId(serve, R"({"request":"buy","symbol":"JOR","quantity":100,"margin":1000})");
  const double near =
      OrderId(serve, R"({"request":"option-order","symbol":"MOL","series":1,"action":"buy","quantity":2})");
  const double far =
      OrderId(serve, R"({"request":"option-order","symbol":"MOL","series":5,"action":"buy","quantity":2})");
  const double written = OrderId(serve, R"({"request":"option-order","symbol":"Index","series":3,"action":"sell"})");
  // Observed before time is played, so the four orders are still waiting and stand under "orders"
  // in the order they were placed. Selling an option that is not held is named "write".
  const Json waiting = Parsed(serve.Ask(R"({"request":"observe"})"));
  std::vector<std::string> actions;
  for (const Json& order : waiting.at("orders")) actions.push_back(order.at("action"));
  EXPECT_EQ(actions, (std::vector<std::string>{"buy", "buy", "buy", "write"}));

  // One day fills the four orders. The sale, close-out and exercise that follow need positions and
  // would be refused while their orders were waiting.
  ASSERT_TRUE(Ok(Parsed(serve.Ask(R"({"request":"advance","days":1})"))));
  const auto id = [](double value) { return std::to_string(static_cast<long long>(value)); };
  OrderId(serve, R"({"request":"sell","id":)" + id(stock) + R"(,"price":40,"limit":35,"time":"Day"})");
  OrderId(serve, R"({"request":"close-out","id":)" + id(near) + R"(,"quantity":1})");
  OrderId(serve, R"({"request":"exercise","id":)" + id(far) + "}");
  const Json observed = Parsed(serve.Ask(R"({"request":"observe"})"));
  const Json account = Parsed(serve.Ask(R"({"request":"state","what":"account"})"));
  // Orders placed on a position are not listed here but stand in the position's own "order", which
  // the loop below reads.
  EXPECT_TRUE(observed.at("orders").empty());

  // The positions are expected in the order they were placed. The sale and the exercise gave no
  // quantity and take the whole holding, 100 shares and 2 options, while the close-out asked for 1
  // of its 2. The written option got no order.
  const struct {
    double id;
    const char* action;  // of the order the position carries; none: no order
    double quantity;
  } expected[] = {{stock, "sell", 100}, {near, "close-out", 1}, {far, "exercise", 2}, {written, nullptr, 0}};
  const Json& positions = observed.at("positions");
  ASSERT_EQ(positions.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Json& position = positions.at(i);
    const Json& row = account.at("portfolio").at(i);
    ASSERT_EQ(Number(position, "id"), expected[i].id);
    EXPECT_EQ(Number(row, "id"), expected[i].id);
    // Both answers come from the same moment, so the observed price and value must be the numbers
    // of the account's row, without tolerance.
    EXPECT_EQ(Number(position, "marketPrice"), Number(row, "marketPrice")) << i;
    EXPECT_EQ(Number(position, "marketValue"), Number(row, "marketValue")) << i;
    const Json& order = position.at("order");
    if (!expected[i].action) {
      EXPECT_TRUE(order.is_null()) << i;
      // Leaves the round here, since a null order has no members to read.
      continue;
    }
    ASSERT_TRUE(order.is_object()) << i;
    EXPECT_EQ(order.at("action"), expected[i].action);
    EXPECT_EQ(Number(order, "quantity"), expected[i].quantity);
    EXPECT_EQ(order.at("date"), observed.at("date"));
  }
  const Json& sale = positions.at(0).at("order");
  EXPECT_EQ(Number(sale, "price"), 40);
  EXPECT_EQ(Number(sale, "limit"), 35);
  // The sale did not name a fill, so "AON" is the default, whereas "Day" was given in the request.
  EXPECT_EQ(sale.at("fill"), "AON");
  EXPECT_EQ(sale.at("time"), "Day");
  // A closing sale opens at the premium paid; an exercise has none.
  EXPECT_EQ(Number(positions.at(1).at("order"), "price"), Number(positions.at(1), "price"));
  EXPECT_EQ(Number(positions.at(2).at("order"), "price"), 0);
}

// Writes one record of each kind straight into a saved game, so the naming can be checked without
// playing until such orders arise.
TEST_F(ServeTest, ThePositionsOrderIsNamedByWhatItDoes) {
  const struct {
    std::uint8_t kind;
    const char* action;
  } kinds[] = {{tkSellStock, "sell"},        {tkClosingSale, "close-out"}, {tkClosingPurchase, "close-out"},
               {tkCalledFrom, "assignment"}, {tkExerciseCall, "exercise"}, {tkPutTo, "assignment"},
               {tkExercisePut, "exercise"}};
  {
    QuietHost host;
    GameSession session(host);
    ASSERT_TRUE(NewGame(session, kSmallMarket));
    GameState& state = session.State();
    for (const auto& k : kinds) {
      auto r = std::make_unique<TradeRecordC>();
      r->enTradeKind = k.kind;
      // Marks the opening as filled, so the record is observed as a position that carries an order
      // rather than as a waiting order.
      r->bOpenFilled = 1;
      r->sSecurity = state.Companies[0]->sName;
      r->sSymbol = state.Companies[0]->Stock.sSymbol;
      // The order gets today's date, which is compared below with the date observed after loading.
      r->OpenDate = r->SecDate = state.Timer->Today;
      // The quantity held and the quantity of the order differ, 4 and 3, so the 3 expected below
      // can come from the order alone.
      r->liQuantity = 4;
      r->liSecQuantity = 3;
      r->dSecPrice = 1.5;
      r->enFillHow = fhAnyPart;
      r->iSeries = 1;
      r->liMultiplier = 100;
      state.TradeRecords.push_back(std::move(r));
    }
    std::string error;
    ASSERT_TRUE(SaveGame(session, File("orders.gam"), error)) << error;
  }
  ServeProcess serve({File("orders.gam"), "--clock", kClock});
  const Json observed = Parsed(serve.Ask(R"({"request":"observe"})"));
  const Json& positions = observed.at("positions");
  // Must hold before the loop, which pairs position i with kind i in the order the records were
  // added.
  ASSERT_EQ(positions.size(), std::size(kinds));
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const Json& order = positions.at(i).at("order");
    EXPECT_EQ(order.at("action"), kinds[i].action) << i;
    EXPECT_EQ(Number(order, "quantity"), 3);
    EXPECT_EQ(Number(order, "price"), 1.5);
    EXPECT_EQ(order.at("fill"), "Any part");
    EXPECT_EQ(order.at("date"), observed.at("date"));
  }
}

TEST_F(ServeTest, ObserveListsTheSeriesOfEachUnderlyingAskedForUnderTheNameAskedBy) {
  ServeProcess serve({"--company-file", kSmallMarket, "--clock", kClock});
  EXPECT_FALSE(Parsed(serve.Ask(R"({"request":"observe"})")).contains("options"));
  // An empty list is still a list that was asked for, so the member is there and empty, unlike in
  // the answer before.
  EXPECT_EQ(Parsed(serve.Ask(R"({"request":"observe","options":[]})")).at("options"), Json::object());

  // Five names give four lists. " JOR " loses its spaces and falls together with "JOR", while
  // "jor" finds the same company but keeps a list of its own.
  const Json observed = Parsed(serve.Ask(R"({"request":"observe","options":["jor"," JOR ","index","JOR","ISS"]})"));
  ASSERT_TRUE(Ok(observed)) << observed.dump();
  const Json& options = observed.at("options");
  std::vector<std::string> names;
  for (const auto& [name, series] : options.items()) names.push_back(name);
  // One list a name, in the name's case; " JOR " and "JOR" are one name.
  EXPECT_EQ(names, (std::vector<std::string>{"ISS", "JOR", "index", "jor"}));  // as the test's JSON sorts them
  EXPECT_EQ(options.at("jor"), options.at("JOR"));
  // ISS trades no options.
  EXPECT_TRUE(options.at("ISS").empty());

  // Each series as the Available Options window lists it.
  const Json listed = Parsed(serve.Ask(R"({"request":"state","what":"options"})")).at("series");
  for (const char* name : {"JOR", "index"}) {
    // The window's rows hold the symbol as the game writes it, padded for a company and plain for
    // the index, so each name asked by is turned into that form first.
    const std::string symbol = std::string(name) == "index" ? "Index" : " JOR ";
    // Pointers to the rows in `listed`, which outlives them, so the rows are not copied.
    std::vector<const Json*> rows;
    for (const Json& row : listed)
      if (row.at("symbol") == symbol) rows.push_back(&row);
    ASSERT_EQ(rows.size(), 8u) << name;
    const Json& series = options.at(name);
    ASSERT_EQ(series.size(), 8u) << name;
    // Row k of the window and series k of the observation must be the same series. The number is
    // compared first, then the values, with the window's word "Call" against the observation's
    // true or false.
    for (std::size_t k = 0; k < 8; ++k) {
      const Json& one = series.at(k);
      const Json& row = *rows[k];
      EXPECT_EQ(Number(one, "series"), Number(row, "series"));
      EXPECT_EQ(one.at("call").get<bool>(), row.at("type") == "Call");
      for (const char* member : {"strike", "last", "volume", "openInterest"})
        EXPECT_EQ(Number(one, member), Number(row, member)) << name << " " << k << " " << member;
      EXPECT_EQ(one.at("expiry").get<std::string>().size(), 10u);
    }
  }

  // One unknown name refuses the whole request, though "JOR" beside it is known. The name of
  // eleven letters is refused for its form, with "bad-field", before it is looked up as a symbol.
  const struct {
    const char* line;
    const char* code;
  } refused[] = {
      {R"({"request":"observe","options":["JOR","XYZ"]})", "unknown-symbol"},
      {R"({"request":"observe","options":"JOR"})", "bad-field"},
      {R"({"request":"observe","options":["JOR",7]})", "bad-field"},
      {R"({"request":"observe","options":["ABCDEFGHIJK"]})", "bad-field"},
      {R"({"request":"observe","colour":"red"})", "unknown-field"},
  };
  for (const auto& r : refused) {
    const Json answer = Parsed(serve.Ask(r.line));
    EXPECT_FALSE(Ok(answer)) << r.line;
    EXPECT_EQ(answer.value("code", ""), r.code) << r.line;
  }
  // The message repeats the name as it was asked, in small letters, not in the form used for the
  // search.
  EXPECT_EQ(Parsed(serve.Ask(R"({"request":"observe","options":["xyz"]})")).at("error"),
            "observe: no listed company has the symbol \"xyz\"");
}

TEST_F(ServeTest, WhileNoCompanyTradesOptionsTheIndexListsNoSeriesEither) {
  {
    QuietHost host;
    GameSession session(host);
    ASSERT_TRUE(NewGame(session, kSmallMarket));
    // Takes options away from each company in turn. The index itself is left untouched, so its
    // empty list below follows from the companies.
    for (const auto& company : session.State().Companies) company->ffTradesStockOptions = false;
    std::string error;
    ASSERT_TRUE(SaveGame(session, File("no-options.gam"), error)) << error;
  }
  ServeProcess serve({File("no-options.gam"), "--clock", kClock});
  const Json observed = Parsed(serve.Ask(R"({"request":"observe","options":["Index","JOR"]})"));
  ASSERT_TRUE(Ok(observed));
  // Both names are answered with an empty list instead of being left out or refused, so a script
  // can read them in the usual way.
  EXPECT_EQ(observed.at("options"), (Json{{"Index", Json::array()}, {"JOR", Json::array()}}));
}

}  // namespace
