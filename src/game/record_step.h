#pragma once
// What the daily step of one trade record works on.
class CompanyC;
class GameState;
class OptnSeriesCntrC;
class TradeRecordC;
struct GameContext;

// Everything one record's daily step works on.
struct RecordStep {
  GameState& state;
  GameContext& context;
  TradeRecordC& record;
  // The first company whose stock has the record's symbol; the last company
  // of the list when none has (index options, symbol "Index").
  CompanyC& company;
  // The company's equity series, or the index series for an index option.
  OptnSeriesCntrC& container;
};
