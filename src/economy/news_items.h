#pragma once
// The texts of the news items and the points of the company news sentences.
#include <cstddef>
#include <string>
#include <vector>

class CompanyC;
class EconomyC;
class GovernmentC;
class PersonalInfoC;

inline constexpr int kPersonalNewsKinds = 8;
inline constexpr int kEconomicNewsChoices = 10;
inline constexpr int kGovernmentNewsChoices = 8;

// The company news sentences of a new game, in order.
std::vector<std::string> DefaultNewsSentences();

// What a company news sentence adds to its company: good-news or bad-news
// points, by the sentence's position whatever its text.
struct SentencePoints {
  bool bGood = true;
  int iPoints = 0;
};
SentencePoints PointsOfSentence(std::size_t index);

// The personal item of kind 0..7. Kind 6 first brings the stress level up
// to date, which is why the player is not const.
std::string PersonalNewsText(int kind, PersonalInfoC& player, int yearsPlayed);
// Economic news for a choice 0..9.
std::string EconomicNewsText(int choice, const EconomyC& economy);
// Government news for a choice 0..7.
std::string GovernmentNewsText(int choice, const GovernmentC& government);
// The company's last price against its close of 30 trading days ago.
std::string PriceReportText(const CompanyC& company);
