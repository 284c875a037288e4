#pragma once
// What `taviro-tool serve` answers about the game: each function gives the
// figures of one window (or of one part of the game) as JSON, every number
// as the game holds or computes it and every text as the game shows it.
#include <string>

#include "json_value.h"

class CompanyC;
struct GameContext;
class GameState;
class TradeRecordC;
struct BuyAnalysis;
struct QuickAnalysis;
struct SellAnalysis;
struct SellAvailability;

// The day line of `taviro-tool play`: date, composite index, stock average
// and available cash.
JsonValue DayAnswer(const GameState& state);
// The Trading Account Statement: the waiting orders and the positions, each
// named by its record's id, and the account's totals.
JsonValue AccountAnswer(const GameState& state);
// The Game Summary window: its figures and its 26 lines.
JsonValue SummaryAnswer(const GameState& state);
// Every listed company with its stock's latest figures, in list order.
JsonValue CompaniesAnswer(const GameState& state);
// The corporate statement window of one company.
JsonValue CompanyAnswer(const CompanyC& company);
// The Available Options window: every series the player can trade, with the
// symbol and number that option requests name it by.
JsonValue OptionsAnswer(GameState& state);
// The Taviro Composite Index and Taviro Stock Average windows, with the
// level index options settle at. Like the windows, it computes both current
// figures afresh.
JsonValue IndexAnswer(GameState& state);
// The Economic Indicators window.
JsonValue EconomyAnswer(const GameState& state);
// The Bank Loan window's fields, as they stand.
JsonValue BankAnswer(const GameState& state);
// The Preferences window.
JsonValue PrefsAnswer(const GameState& state);
// The Personal Information window.
JsonValue PersonalAnswer(const GameState& state);
// The News History and Market Trading History windows, newest first.
JsonValue NewsAnswer(const GameState& state);
JsonValue TickerAnswer(const GameState& state);

// A confirmation mail: what its opened letter reads.
JsonValue MailAnswer(const TradeRecordC& record, const GameState& state, const GameContext& context);

// The quick analyses of the order windows.
JsonValue BuyAnalysisAnswer(const BuyAnalysis& analysis);
JsonValue SellAnalysisAnswer(const SellAnalysis& analysis, const SellAvailability& availability);
JsonValue QuickAnalysisAnswer(const QuickAnalysis& analysis, const std::string& status);
