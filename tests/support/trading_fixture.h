#pragma once
// A small market for the trading tests: one game state with two companies,
// the stocks' last five closes set, a Wednesday as today and a clock whose
// reseeded draw opens or shuts the fill gate on demand.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_context.h"
#include "game/game_state.h"
#include "game/order_execution.h"
#include "support/recording_host.h"

class TradingTest : public ::testing::Test {
 protected:
  TradingTest();

  // Sets the time of day so that the next fill gate opens (or stays shut).
  void SetFillGate(bool open);
  // The five closes before the day that has just ended, all at the price;
  // the last trade at the price too.
  void SetCloses(StockC& stock, double price);
  StockC& StockOf(int company) { return state->Companies[company]->Stock; }
  // Appends a record of the first company's stock to the trade list.
  TradeRecordC& AddRecord(std::uint8_t kind, std::int32_t shares, double price);
  double& Cash() { return state->PersonalInfo->dAvailCash; }
  // Moves today on to the given weekday of the same week (2 = Monday).
  void SetWeekday(int dayOfWeek);

  RecordingHost host;
  GameContext context{host};
  std::unique_ptr<GameState> state;
};
