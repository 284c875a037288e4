#pragma once
// The requests of `taviro-tool serve` that act on the game as a window does:
// each reads its fields (refusing bad ones before anything changes), calls
// the engine functions that window calls, and answers what they did. A
// request the game refuses throws ProtocolError with the game's message,
// and the game is as it was.
#include "json_value.h"
#include "serve_fields.h"

class CompanyC;
class GameSession;
class GameState;
class ServeHost;

struct ServeGame {
  GameSession& session;
  ServeHost& host;
  GameState& State() const;
};

using RequestHandler = JsonValue (*)(ServeGame& game, const RequestFields& fields);

// state {what: summary | account | companies | company (with symbol) |
// options | economy | bank | prefs | personal | news | ticker}
JsonValue StateRequest(ServeGame& game, const RequestFields& fields);

// The stock order forms and the trading account's Cancel.
JsonValue AnalyseBuyRequest(ServeGame& game, const RequestFields& fields);
JsonValue BuyRequest(ServeGame& game, const RequestFields& fields);
JsonValue AnalyseSellRequest(ServeGame& game, const RequestFields& fields);
JsonValue SellRequest(ServeGame& game, const RequestFields& fields);
JsonValue CancelRequest(ServeGame& game, const RequestFields& fields);

// The option order windows.
JsonValue AnalyseOptionRequest(ServeGame& game, const RequestFields& fields);
JsonValue OptionOrderRequest(ServeGame& game, const RequestFields& fields);
JsonValue AnalyseCloseOutRequest(ServeGame& game, const RequestFields& fields);
JsonValue CloseOutRequest(ServeGame& game, const RequestFields& fields);
JsonValue AnalyseExerciseRequest(ServeGame& game, const RequestFields& fields);
JsonValue ExerciseRequest(ServeGame& game, const RequestFields& fields);

// The Bank Loan, Preferences and Personal Information windows.
JsonValue BorrowRequest(ServeGame& game, const RequestFields& fields);
JsonValue PaybackRequest(ServeGame& game, const RequestFields& fields);
JsonValue SetPrefsRequest(ServeGame& game, const RequestFields& fields);
JsonValue SetPersonalRequest(ServeGame& game, const RequestFields& fields);

// The first listed company whose stock has the symbol in "symbol".
const CompanyC& ListedCompany(const GameState& state, const RequestFields& fields);
// What option requests call the composite index in "symbol".
inline constexpr const char* kIndexSymbol = "Index";
bool NamesIndex(const RequestFields& fields);
