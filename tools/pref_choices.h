#pragma once
// The choices of the Preferences and Personal Information windows by the
// words their radio items show, and the codes each stands for.
#include <array>
#include <cstdint>
#include <string_view>

template <class Code>
struct Choice {
  std::string_view word;
  Code code;
};

inline constexpr std::array<Choice<std::uint8_t>, 4> kTickerSpeedChoices{
    {{"Off", 1}, {"Fast", 0}, {"Medium", 2}, {"Slow", 3}}};
inline constexpr std::array<Choice<std::int32_t>, 3> kDayLengthChoices{
    {{"30 seconds", 30000}, {"1 minute", 60000}, {"1-1/2 minutes", 90000}}};
inline constexpr std::array<Choice<std::uint8_t>, 4> kAutoSaveChoices{
    {{"Never", 3}, {"15 minutes", 0}, {"30 minutes", 1}, {"Hour", 2}}};
inline constexpr std::array<Choice<std::uint8_t>, 3> kStressToleranceChoices{
    {{"High", 2}, {"Average", 1}, {"Low", 0}}};

// The word of a code; empty when no item stands for it (a value from a
// damaged saved game).
template <class Code, std::size_t N>
std::string_view ChoiceWord(const std::array<Choice<Code>, N>& choices, Code code) {
  for (const Choice<Code>& choice : choices) {
    if (choice.code == code) return choice.word;
  }
  return {};
}
