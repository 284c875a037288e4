#pragma once
// The requests of `taviro-tool serve` that act on the game as a window does:
// each reads its fields (refusing bad ones before anything changes), calls
// the engine functions that window calls, and answers what they did. A
// request the game refuses throws ProtocolError with the game's message,
// and the game is as it was.
#include <chrono>
#include <string_view>

#include "json/json_writer.h"
#include "serve_fields.h"

class CompanyC;
class GameSession;
class GameState;
class ServeHost;

struct ServeGame {
  GameSession& session;
  ServeHost& host;
  bool gameOver = false;                         // the game-over check has ended the game
  std::chrono::steady_clock::time_point served;  // when serve started, on the real clock
  GameState& State() const;
};

// A handler writes its answer's data as members of the object open in w.
using RequestHandler = void (*)(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// state {what: summary | account | companies | company (with symbol) |
// options | index | economy | bank | prefs | personal | news | ticker}
void StateRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// What a bot sees of the game in one answer; it only reads.
void ObserveRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// The stock order forms and the trading account's Cancel.
void AnalyseBuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void BuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void AnalyseSellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void SellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void CancelRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// The broker window's OK.
void SetBrokerRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// The option order windows.
void AnalyseOptionRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void OptionOrderRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void AnalyseCloseOutRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void CloseOutRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void AnalyseExerciseRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void ExerciseRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// The Bank Loan, Preferences and Personal Information windows.
void BorrowRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void PaybackRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void SetPrefsRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);
void SetPersonalRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w);

// Symbols the same but for their padding blanks and the case of letters.
bool SameSymbol(std::string_view a, std::string_view b);
// The first listed company whose stock has the symbol; none when none has it.
const CompanyC* CompanyWithSymbol(const GameState& state, std::string_view symbol);
// The first listed company whose stock has the symbol in "symbol".
const CompanyC& ListedCompany(const GameState& state, const RequestFields& fields);
// The error for a symbol no listed company has.
ProtocolError UnknownSymbol(const RequestFields& fields, const std::string& symbol);
// What option requests call the composite index in "symbol".
inline constexpr const char* kIndexSymbol = "Index";
bool NamesIndex(const RequestFields& fields);
