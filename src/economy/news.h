#pragma once
// The news stream: one item per news tick, about the player's own results or
// about one listed company in turn, and a circular history of 50 items.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_fields.h"

class CompanyC;
class EconomyC;
class GovernmentC;
class PersonalInfoC;
class TimerC;
struct GameContext;

inline constexpr std::size_t kNewsTextCapacity = 90;
inline constexpr std::size_t kNewsHistoryLines = 50;
inline constexpr const char* kEmptyNewsLine = "-----";

class NewsC {
 public:
  NewsC();

  std::int16_t iCompanyIndex = 0;      // the company of the latest company-based item
  std::int16_t iLastPersonalKind = 0;  // not saved
  std::int16_t iHistoryPos = 0;        // the line of the latest item in History
  std::string sText;
  std::vector<std::string> History;
  std::vector<std::string> Sentences;

  // Produces the next item: a personal one 9 times in 25, otherwise one
  // about the next company in list order. Company news adds its points to
  // the company. Nothing happens while there are no companies.
  void NewsStep(std::vector<std::unique_ptr<CompanyC>>& companies, PersonalInfoC& player, const GovernmentC& government,
                const EconomyC& economy, const TimerC& timer, GameContext& context);
  // Moves on one line, wrapping after the last, and writes sText there.
  void AppendHistory();
  // The history from the latest item back: iHistoryPos, the line before, ..,
  // line 0, then from the last line back to the one after iHistoryPos. A
  // position from a damaged saved game outside the list counts round it.
  std::vector<std::string> HistoryNewestFirst() const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("NewsC", SavedI16("iCompanyIndex", &NewsC::iCompanyIndex),
                      SavedI16("iHistoryPos", &NewsC::iHistoryPos),
                      SavedText<kNewsTextCapacity>("sText", &NewsC::sText),
                      SavedLines("History", &NewsC::History),
                      SavedLines("Sentences", &NewsC::Sentences));
    // clang-format on
  }

 private:
  void PersonalItem(PersonalInfoC& player, int yearsPlayed, GameContext& context);
  void CompanyItem(CompanyC& company, const GovernmentC& government, const EconomyC& economy, GameContext& context);
  void Publish(const std::string& text);
};
