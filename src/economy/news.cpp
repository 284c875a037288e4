/*
 * Turns each news step into one published line. A draw picks a personal item or one on the next
 * company's turn; the text comes from the functions in news_items, and company news also raises
 * that company's points. Each path ends in Publish, which sets sText and copies it into the
 * circular history.
 */
#include "economy/news.h"

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/timer.h"
#include "economy/news_items.h"
#include "economy/personal_info.h"
#include "market/company.h"

namespace {

// Random(25) at or above this gives a personal item: 9 chances in 25.
constexpr int kPersonalDrawFrom = 16;
constexpr int kNewsKindDraws = 25;
constexpr int kCompanyItemKinds = 6;
enum CompanyItemKind { kEconomicNews = 0, kGovernmentNews = 1, kPriceReport = 2 };

// The position after `position` in a list of `size`, wrapping after the last;
// a position from a saved game outside the list starts over too.
std::int16_t NextPosition(std::int16_t position, std::size_t size) {
  // The sum is an int, so 32767 cannot overflow before the test. In a list of 50, position 49
  // gives 50 and wraps to 0; a damaged -5 gives -4 and also becomes 0.
  const int next = position + 1;
  return next >= static_cast<int>(size) || next < 0 ? 0 : static_cast<std::int16_t>(next);
}

}  // namespace

NewsC::NewsC() : History(kNewsHistoryLines, kEmptyNewsLine), Sentences(DefaultNewsSentences()) {}

void NewsC::NewsStep(std::vector<std::unique_ptr<CompanyC>>& companies, PersonalInfoC& player,
                     const GovernmentC& government, const EconomyC& economy, const TimerC& timer,
                     GameContext& context) {
  // Leaving here also keeps the company lookup below from indexing an empty list.
  if (companies.empty()) return;
  context.Reseed();
  if (context.Random(kNewsKindDraws) >= kPersonalDrawFrom) {
    PersonalItem(player, timer.iYearsPlayed, context);
    return;
  }
  iCompanyIndex = NextPosition(iCompanyIndex, companies.size());
  CompanyItem(*companies[static_cast<std::size_t>(iCompanyIndex)], government, economy, context);
}

void NewsC::PersonalItem(PersonalInfoC& player, int yearsPlayed, GameContext& context) {
  context.Reseed();
  int kind = context.Random(kPersonalNewsKinds);
  // Never the same kind twice in a row.
  if (kind == iLastPersonalKind) kind = (kind + 1) % kPersonalNewsKinds;
  // Store the kind after the shift, so that the next comparison is with the item really published.
  // Kind 7 repeated moves on to 0.
  iLastPersonalKind = static_cast<std::int16_t>(kind);
  Publish(PersonalNewsText(kind, player, yearsPlayed));
}

void NewsC::CompanyItem(CompanyC& company, const GovernmentC& government, const EconomyC& economy,
                        GameContext& context) {
  context.Reseed();
  const int kind = context.Random(kCompanyItemKinds);
  // Economic and government items use up the company's turn too, because NewsStep has already
  // moved iCompanyIndex.
  switch (kind) {
    case kEconomicNews: Publish(EconomicNewsText(context.Random(kEconomicNewsChoices), economy)); break;
    case kGovernmentNews: Publish(GovernmentNewsText(context.Random(kGovernmentNewsChoices), government)); break;
    case kPriceReport: Publish(PriceReportText(company)); break;
    // Kinds 3 to 5, half of the six, are news of the company itself.
    default: {
      const auto index = static_cast<std::size_t>(context.Random(static_cast<int>(Sentences.size())));
      const SentencePoints points = PointsOfSentence(index);
      std::int16_t& counter = points.bGood ? company.GoodNewsPoints : company.BadNewsPoints;
      counter = static_cast<std::int16_t>(counter + points.iPoints);
      Publish(company.sName + " " + Sentences[index]);
      break;
    }
  }
}

void NewsC::Publish(const std::string& text) {
  // The limit is the capacity SavedFields gives sText. Set sText first: AppendHistory copies it
  // from there.
  sText = CutText(text, kNewsTextCapacity);
  AppendHistory();
}

void NewsC::AppendHistory() {
  iHistoryPos = NextPosition(iHistoryPos, History.size());
  History[static_cast<std::size_t>(iHistoryPos)] = sText;
}

std::vector<std::string> NewsC::HistoryNewestFirst() const {
  const int n = static_cast<int>(History.size());
  std::vector<std::string> lines;
  if (n == 0) return lines;
  // Brings a damaged position into range: with 50 lines, -3 stays -3 after the first remainder,
  // then becomes 47.
  const int newest = ((iHistoryPos % n) + n) % n;
  lines.reserve(History.size());
  for (int i = newest; i >= 0; --i) lines.push_back(History[static_cast<std::size_t>(i)]);
  for (int i = n - 1; i > newest; --i) lines.push_back(History[static_cast<std::size_t>(i)]);
  return lines;
}
