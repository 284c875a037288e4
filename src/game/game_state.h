#pragma once
// The objects of one game, in saved-game order. A game is open exactly when
// the companies list is not empty.
#include <memory>
#include <string>
#include <vector>

#include "bank/banker.h"
#include "core/game_context.h"
#include "core/saved_fields.h"
#include "core/timer.h"
#include "economy/economy.h"
#include "economy/government.h"
#include "economy/news.h"
#include "economy/personal_info.h"
#include "game/game_prefs.h"
#include "game/progress_history.h"
#include "market/average_stats.h"
#include "market/company.h"
#include "market/index_stats.h"
#include "market/symbol_uniqueness.h"
#include "market/ticker.h"
#include "options/optn_series_cntr.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

// What loading or saving a game shows on the status line for one of its
// sections, once the section is written or read.
struct SectionStatus {
  const char* saved;
  const char* loaded;
};

// The same for a list of records: each record's prefix and label, the text
// after the whole list, and on loading the text of an empty list.
template <class R>
struct ListStatus {
  std::string R::*label;
  const char* savedEach;
  const char* saved;
  const char* loadedEach;
  const char* loaded;
  const char* loadedNone;
};

class GameState {
 public:
  // CreateGameState: builds every object with its defaults.
  explicit GameState(GameContext& context);
  // DestroyGameState: frees the objects in creation order.
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  bool GameIsOpen() const;

  std::vector<std::unique_ptr<TradeRecordC>> TradeRecords;
  std::vector<std::unique_ptr<CompanyC>> Companies;
  std::unique_ptr<AverageStatsC> AverageStats;
  std::unique_ptr<BankerC> Bank;
  std::unique_ptr<BrokerC> Broker;
  std::unique_ptr<EconomyC> Economy;
  std::unique_ptr<GovernmentC> Government;
  std::unique_ptr<IndexStatsC> IndexStats;
  std::unique_ptr<OptnSeriesCntrC> IndexOptions;
  std::unique_ptr<NewsC> News;
  std::unique_ptr<PersonalInfoC> PersonalInfo;
  std::unique_ptr<GamePrefsC> Prefs;
  std::unique_ptr<TickerC> Ticker;
  std::unique_ptr<TimerC> Timer;
  // Not part of the saved game: kept in a file of its own beside it.
  std::unique_ptr<ProgressHistoryC> History;
  // Not saved: what the day's pass over the records remembers of the
  // companies' symbols from one day to the next.
  SymbolUniqueness CompanySymbols;

  // The state after the saved game's header, in file order.
  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable(
        "GameState",
        SavedList("Companies", &GameState::Companies,
                  ListStatus<CompanyC>{&CompanyC::sName, "Saved company ", "Company info saved", "Loaded company ",
                                       "Company info loaded", "No company info. Hmmm. Strange"}),
        SavedList("TradeRecords", &GameState::TradeRecords,
                  ListStatus<TradeRecordC>{&TradeRecordC::sSymbol, "Saved trade on ", "Trade records saved",
                                           "Loaded trade on ", "Trade records loaded",
                                           "No trade records. Hmmm. Strange"}),
        SavedSection("AverageStats", &GameState::AverageStats,
                     SectionStatus{"Game average stats saved", "Game average stats loaded"}),
        SavedSection("Bank", &GameState::Bank,
                     SectionStatus{"Bank info saved -- no service charge, though",
                                   "Bank info Loaded -- no service charge, though"}),
        SavedSection("Broker", &GameState::Broker, SectionStatus{"Broker info saved", "Broker info loaded"}),
        SavedSection("Economy", &GameState::Economy, SectionStatus{"Economic info saved", "Economic info loaded"}),
        SavedSection("Government", &GameState::Government,
                     SectionStatus{"Government info saved", "Government info loaded"}),
        SavedSection("IndexStats", &GameState::IndexStats,
                     SectionStatus{"Index statistics saved", "Index statistics loaded"}),
        SavedSection("IndexOptions", &GameState::IndexOptions,
                     SectionStatus{"Index option info saved", "Index option info loaded"}),
        SavedSection("News", &GameState::News, SectionStatus{"News info saved", "News info loaded"}),
        SavedSection("PersonalInfo", &GameState::PersonalInfo,
                     SectionStatus{"Personal info saved", "Personal info loaded"}),
        SavedSection("Prefs", &GameState::Prefs, SectionStatus{"Game preferences saved", "Game preferences loaded"}),
        SavedSection("Ticker", &GameState::Ticker, SectionStatus{"Ticker info saved", "Ticker info loaded"}),
        SavedSection("Timer", &GameState::Timer, SectionStatus{"Timer info saved", "Timer info loaded"}));
    // clang-format on
  }
};
