/*
 * Builds the wording of news items from live game figures and holds the built-in company sentences
 * with their points. The sentence texts are copied out into a game's own list, while the points
 * stay here and are found by position. The text functions take an already drawn number, and their
 * default branches absorb several draws, which sets how often an item appears. Asking for the
 * stress item also updates the player.
 */
#include "economy/news_items.h"

#include <array>

#include "core/number_text.h"
#include "economy/economy.h"
#include "economy/government.h"
#include "economy/personal_info.h"
#include "market/company.h"

namespace {

// Keeps a text beside its points so that the two cannot drift apart when the table is edited.
struct Sentence {
  const char* text;
  SentencePoints points;
};

// Points are positive for bad news too: bGood only selects which of the company's two counters
// grows.
constexpr SentencePoints kGood1{true, 1};
constexpr SentencePoints kBad1{false, 1};
constexpr SentencePoints kGood2{true, 2};
constexpr SentencePoints kBad2{false, 2};

// The order matters: a game saves its sentences but not their points, so moving an entry here
// would give the sentences of existing saved games different points. Keep the array size equal to
// the number of entries. A larger size would leave entries with a null text, from which
// DefaultNewsSentences cannot build a string.
constexpr std::array<Sentence, 22> kSentences{{
    {"announces opening of new west coast office", kGood1},
    {"announces acquisition of smaller competitor", kGood1},
    {"is looking for acquisitions", kGood1},
    {"cuts back number of branches", kGood1},
    {"hires new sales manager", kGood1},
    {"says cost-cutting measures will benefit bottom line", kGood1},
    {"sells 10000 preferred shares in private placement", kGood1},
    {"receives award from environmentalists", kGood1},
    {"says revenues are up, losses down", kGood1},
    {"announces price hikes", kBad1},
    {"denies rumours of executive level dissension", kBad1},
    {"considers expanding into unfamiliar product lines", kBad1},
    {"predicts poorer than anticipated sales", kBad1},
    {"announces price declines in effort to boost sales", kBad1},
    {"plans to move headquarters to reduce costs", kBad1},
    {"expects improved sales this quarter", kGood2},
    {"analysts like new product lines", kGood2},
    {"predicts better than anticipated sales", kGood2},
    {"loses lawsuit over patent infringement. Will appeal", kBad2},
    {"blames sales decline on cutthroat competitors", kBad2},
    {"scores in lower half on customer satisfaction survey", kBad2},
    {"loses major contract with west coast customer", kBad2},
}};

// The close of daily record 30: a month of trading days ago.
constexpr std::size_t kMonthAgoRecord = 29;

const char* StressWord(std::uint8_t level) {
  switch (level) {
    case kStressHigh: return "high";
    case kStressAverage: return "average";
    // Takes kStressLow and also any value outside the scale.
    default: return "low";
  }
}

}  // namespace

std::vector<std::string> DefaultNewsSentences() {
  std::vector<std::string> sentences;
  for (const Sentence& sentence : kSentences) sentences.emplace_back(sentence.text);
  return sentences;
}

SentencePoints PointsOfSentence(std::size_t index) {
  // A game's list could be longer than this table. A sentence past the end gets the default of 0
  // points, so it is published without changing the company's counters.
  return index < kSentences.size() ? kSentences[index].points : SentencePoints{};
}

std::string PersonalNewsText(int kind, PersonalInfoC& player, int yearsPlayed) {
  switch (kind) {
    case 0: return "You've made " + IntToText(player.iLosingTrades) + " trades that lost money";
    case 1: return "You've made " + IntToText(player.iProfitableTrades) + " trades that made money";
    case 2: return "Your capital gains from trading is $" + FloatToText(player.dYearCapGains) + " this year";
    case 3: return "Your capital gains is $" + FloatToText(player.dCapGains) + " since you started trading";
    case 4: return "You've received $" + FloatToText(player.dDivInc) + " dividend income since you started trading";
    case 5: return "You've earned $" + FloatToText(player.dGameGrossInc) + " total income";
    case 6:
      // The stored level may date from the last monthly update, before recent trades. Recomputing
      // it also overwrites the player's confidence, on which the stress depends.
      player.UpdateStress(yearsPlayed);
      return std::string("You are under ") + StressWord(player.enStressLevel) + " stress";
    // Kind 7, the cash item. Cash can be zero or negative, and then no amount is shown.
    default:
      if (player.dAvailCash > 0) return "You have $" + FloatToText(player.dAvailCash) + " available to invest";
      return "You don't have any money available to invest";
  }
}

std::string EconomicNewsText(int choice, const EconomyC& economy) {
  switch (choice) {
    case 0: return "Analysts predict current economic trend will continue";
    case 1: return "Pacific Rim countries expected to slap duties on imports";
    case 2: return "Leading brokerage firms anticipate heated market activity";
    case 3: return "There were " + FloatToText(economy.fHS) + " thousand new housing starts last month";
    case 4:
      // Only a rise names both months. An unchanged or falling rate gets the plain sentence: 10.3
      // after 10.5 reads as being at 10.3%.
      if (economy.fCUR > economy.fCURp) {
        return "Unemployment rate jumped from " + FloatToText(economy.fCURp) + "% to " + FloatToText(economy.fCUR) +
               "% last month";
      }
      return "Unemployment rate is at " + FloatToText(economy.fCUR) + "%";
    // Choices 5 to 9 all land here, so half of the ten draws report retail sales. As with
    // unemployment, only a rise is told as a jump.
    default:
      if (economy.fRS > economy.fRSp) {
        return "Retail sales jumped from $" + FloatToText(economy.fRSp) + " to $" + FloatToText(economy.fRS) +
               " billion last month";
      }
      return "Retail sales were at $" + FloatToText(economy.fRS) + " billion last month";
  }
}

std::string GovernmentNewsText(int choice, const GovernmentC& government) {
  switch (choice) {
    case 0: return "Central Bank announces loosening of monetary policy";
    case 1: return "Central Bank announces tightening of monetary policy";
    case 2: return "Federal Government to streamline tax processes. Analysts doubtful.";
    case 3: return "Federal Government announces tax hikes cannot be avoided";
    // The four choices above are fixed texts. Choices 4 to 7, half of the eight, quote the current
    // debt.
    default: return "The national debt is $" + FloatToText(government.dNatDebt) + " billion";
  }
}

std::string PriceReportText(const CompanyC& company) {
  // The index counts from 0, so DailyRecords must hold at least 30 records for this read.
  return company.sName + " last traded at $" + FloatToText(company.Stock.dLastTrade) + ".  Closed month ago at $" +
         FloatToText(company.Stock.DailyRecords[kMonthAgoRecord].dClose);
}
