/*
 * Answers requests to look at the game and finds companies by the symbol a request gives.
 * StateRequest looks up the request's "what" in a table of views, checks which fields came with it
 * and calls the view's function, which passes game data to an answer function. Symbol lookups all
 * go through SameSymbol; ListedCompany adds the throwing of an error, so that callers such as the
 * buy form can use the company straight away.
 */
#include <cctype>
#include <string>
#include <vector>

#include "forms/available_options_model.h"
#include "forms/trading_account_model.h"
#include "game/game_session.h"
#include "serve_answers.h"
#include "serve_requests.h"

GameState& ServeGame::State() const { return session.State(); }

namespace {

// Strips the space character alone, so a tab stays. The result is a view into the caller's text
// and must not outlive it. For " ABC ", first is 1 and the last non-blank is at 3, so substr(1, 3)
// gives "ABC".
std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks alone has no first non-blank; without this return, substr would be given npos
  // and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Compares without regard to outer blanks or to case, so " ABC " equals "abc". Blanks inside a
// symbol still count, and two blank texts are equal.
bool SameSymbol(std::string_view a, std::string_view b) {
  a = WithoutBlanks(a);
  b = WithoutBlanks(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower has undefined behaviour for a negative char, which a letter
    // outside ASCII may be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The first match in list order wins. The pointer belongs to state.Companies, and null means that
// no company matched.
const CompanyC* CompanyWithSymbol(const GameState& state, std::string_view symbol) {
  // Company files pad their symbols with blanks (" ABC "); a request may
  // give the symbol with or without them.
  for (const auto& company : state.Companies) {
    if (SameSymbol(company->Stock.sSymbol, symbol)) return company.get();
  }
  return nullptr;
}

// Builds the error without throwing it; the caller writes the throw.
ProtocolError UnknownSymbol(const RequestFields& fields, const std::string& symbol) {
  return ProtocolError(fields.Name() + ": no listed company has the symbol \"" + symbol + "\"", "unknown-symbol");
}

const CompanyC& ListedCompany(const GameState& state, const RequestFields& fields) {
  const std::string symbol = fields.GameText("symbol", kStockSymbolCapacity);
  if (const CompanyC* company = CompanyWithSymbol(state, symbol)) return *company;
  throw UnknownSymbol(fields, symbol);
}

bool NamesIndex(const RequestFields& fields) {
  return SameSymbol(fields.GameText("symbol", kStockSymbolCapacity), kIndexSymbol);
}

namespace {

struct StateView {
  std::string_view what;
  void (*answer)(ServeGame& game, const RequestFields& fields, JsonWriter& w);
};

// The order here is the order of the words StateRequest offers, so a position in one is a position
// in the other. The lambdas capture nothing, as they must to convert to plain function pointers.
const StateView kStateViews[] = {
    {"summary", [](ServeGame& game, const RequestFields&, JsonWriter& w) { SummaryAnswer(w, game.State()); }},
    {"account",
     [](ServeGame& game, const RequestFields&, JsonWriter& w) {
       TradingAccountModel account(game.session);
       account.Refresh();
       AccountAnswer(w, account);
     }},
    {"companies", [](ServeGame& game, const RequestFields&, JsonWriter& w) { CompaniesAnswer(w, game.State()); }},
    {"company", [](ServeGame& game, const RequestFields& fields,
                   JsonWriter& w) { CompanyAnswer(w, ListedCompany(game.State(), fields)); }},
    {"options", [](ServeGame& game, const RequestFields&,
                   JsonWriter& w) { OptionsAnswer(w, AvailableOptionsModel(game.session), game.State()); }},
    {"index", [](ServeGame& game, const RequestFields&, JsonWriter& w) { IndexAnswer(w, game.State()); }},
    {"economy", [](ServeGame& game, const RequestFields&, JsonWriter& w) { EconomyAnswer(w, game.State()); }},
    {"broker", [](ServeGame& game, const RequestFields&, JsonWriter& w) { BrokerAnswer(w, game.State()); }},
    {"bank",
     [](ServeGame& game, const RequestFields&, JsonWriter& w) {
       // As the Bank Loan window does whenever it shows the account.
       GameState& state = game.State();
       state.Bank->Refresh(state.Timer->Today, game.session.context);
       BankAnswer(w, state);
     }},
    {"prefs", [](ServeGame& game, const RequestFields&, JsonWriter& w) { PrefsAnswer(w, game.State()); }},
    {"personal", [](ServeGame& game, const RequestFields&, JsonWriter& w) { PersonalAnswer(w, game.State()); }},
    {"news", [](ServeGame& game, const RequestFields&, JsonWriter& w) { NewsAnswer(w, game.State()); }},
    {"ticker", [](ServeGame& game, const RequestFields&, JsonWriter& w) { TickerAnswer(w, game.State()); }},
};

}  // namespace

void StateRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  std::vector<std::string_view> words;
  for (const StateView& view : kStateViews) words.push_back(view.what);
  const std::optional<std::size_t> what = fields.OptionalChoice("what", words);
  // A request without "what" gets its own error code.
  if (!what) throw ProtocolError("state: \"what\" is missing", "missing-field");
  const StateView& view = kStateViews[*what];
  // "company" alone reads a symbol, so that field is allowed for no other view.
  if (view.what == "company") {
    fields.AllowOnly({"what", "symbol"});
  } else {
    fields.AllowOnly({"what"});
  }
  view.answer(game, fields, w);
}
