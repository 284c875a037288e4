#pragma once
// What `taviro-tool serve` answers about the game: each function writes the
// figures of one window (or of one part of the game) as the members of the
// JSON object open in the writer, every number as the game holds or
// computes it and every text as the game shows it.
#include <string>

#include "json/json_writer.h"

class AvailableOptionsModel;
class CompanyC;
class GameState;
class TradeRecordC;
class TradingAccountModel;
struct BuyAnalysis;
struct GameContext;
struct QuickAnalysis;
struct SellAnalysis;
struct SellAvailability;

// A symbol without the blanks a company file pads it with.
std::string Unpadded(const std::string& symbol);
// The record's identity, security type and its option's terms, for
// `observe` and the events: `id`, `symbol`, `type` and `option` (null for stock).
void RecordIdentity(JsonWriter& w, const TradeRecordC& record);
// What a record's trade does, or the order it carries would do: "buy",
// "write", "sell", "close-out", "exercise" or "assignment".
const char* RecordAction(const TradeRecordC& record);

// The day line of `taviro-tool play`: date, composite index, stock average
// and available cash.
void DayAnswer(JsonWriter& w, const GameState& state);
// The Trading Account Statement as its model holds it: the waiting orders
// and the positions, each named by its record's id, and the account's totals.
void AccountAnswer(JsonWriter& w, const TradingAccountModel& account);
// The Game Summary window: its figures and its 26 lines.
void SummaryAnswer(JsonWriter& w, const GameState& state);
// Every listed company with its stock's latest figures, in list order.
void CompaniesAnswer(JsonWriter& w, const GameState& state);
// The corporate statement window of one company.
void CompanyAnswer(JsonWriter& w, const CompanyC& company);
// The Available Options window: every series the player can trade, with the
// symbol and number that option requests name it by.
void OptionsAnswer(JsonWriter& w, const AvailableOptionsModel& list, const GameState& state);
// The Taviro Composite Index and Taviro Stock Average windows, with the
// level index options settle at. Like the windows, it computes both current
// figures afresh.
void IndexAnswer(JsonWriter& w, GameState& state);
// The Economic Indicators window.
void EconomyAnswer(JsonWriter& w, const GameState& state);
// The broker's commission and margin schedules, as the broker window's
// fields show them, by the names set-broker takes.
void BrokerAnswer(JsonWriter& w, const GameState& state);
// The Bank Loan window's fields, as they stand.
void BankAnswer(JsonWriter& w, const GameState& state);
// The Preferences window.
void PrefsAnswer(JsonWriter& w, const GameState& state);
// The Personal Information window.
void PersonalAnswer(JsonWriter& w, const GameState& state);
// The News History and Market Trading History windows, newest first.
void NewsAnswer(JsonWriter& w, const GameState& state);
void TickerAnswer(JsonWriter& w, const GameState& state);

// A confirmation mail as one JSON object: what its opened letter reads.
std::string MailJson(const TradeRecordC& record, const GameState& state, const GameContext& context);

// The quick analyses of the order windows.
void BuyAnalysisAnswer(JsonWriter& w, const BuyAnalysis& analysis);
void SellAnalysisAnswer(JsonWriter& w, const SellAnalysis& analysis, const SellAvailability& availability);
void QuickAnalysisAnswer(JsonWriter& w, const QuickAnalysis& analysis, const std::string& status);
