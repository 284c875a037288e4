#pragma once
// The daily processing of the trade list: each record's order is tried in
// list order, filled when the market and the cash allow it, and settled.
//
// The step of each TradeKind is one entry of a table (TradeKindSteps, in
// trade_kind_steps.cpp); the stock kinds live here, the option kinds with
// the options. Every step gets the record with its company and option
// series container already found.
#include <array>
#include <cstdint>
#include <optional>

#include "game/record_step.h"
#include "trading/trade_record.h"

class CompanyC;
class GameState;
class StockC;
struct GameContext;

// The daily step of one unfinished record of one kind.
using TradeKindStep = void (*)(RecordStep& step);

// One step per TradeKind, indexed by the kind's number.
using TradeKindTable = std::array<TradeKindStep, kTradeKindCount>;
const TradeKindTable& TradeKindSteps();

// The daily step of every record, in list order. A record appended during
// the pass (by a settlement) is processed by the same pass.
void ProcessTradeRecords(GameState& state, GameContext& context, const TradeKindTable& steps = TradeKindSteps());
// The daily step of one record. Finished records and records of an unknown
// kind are left alone; every step that changed the record is announced to
// the windows with the trade-list code.
void ProcessTradeRecord(TradeRecordC& record, GameState& state, GameContext& context,
                        const TradeKindTable& steps = TradeKindSteps());

// The first company whose stock has the symbol, else the last company; none
// only when there are no companies.
CompanyC* FindRecordCompany(GameState& state, const std::string& symbol);
// The step of a record with its company and container found; none only when
// there are no companies.
std::optional<RecordStep> StepOf(GameState& state, GameContext& context, TradeRecordC& record);

// The fill gate, opened eight times in ten: reseeds, then one draw of 0..9
// opens it at 2 or more.
bool FillGateOpens(GameContext& context);

// The mean close of daily records 2 to 6: the five trading days before the
// day that has just ended.
double MarketReference(const StockC& stock);
// The order price held within 5 % of the market reference (and rounded to an
// eighth above 3.00, a twentieth at and below, when it moved). A buy fails
// above its limit, a sale below it, and a failed check changes nothing;
// otherwise the price is written back (dPrice for a buy, dSecPrice for a
// sale) and the check passes.
bool StockBuyCheck(TradeRecordC& record, const StockC& stock);
bool StockSellCheck(TradeRecordC& record, const StockC& stock);

// Stock bought in part, or to cover an option settlement, comes in whole
// lots of this many shares.
inline constexpr std::int32_t kLotShares = 100;

// Fills a kind-0 buy order from the available cash: in full (cash or
// margin), in part for an "Any part" order (whole lots, cash only) or not
// at all. A fill posts to the ticker, enters the trade in the stock, books
// the commission and writes the commentary line. Returns whether it filled.
bool FillStockPurchase(RecordStep& step);

// The daily steps of the two stock kinds.
void StockPurchaseStep(RecordStep& step);  // kind 0: buy order, or the weekly margin check
void StockSaleStep(RecordStep& step);      // kind 3: the sale order
