#pragma once
// Choices whose radio items stand for codes of a setting: the word each item
// shows and the code it stands for, in the items' order. The Preferences and
// Personal Information models build their choices from these; serve names a
// setting by the same words.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/timer.h"
#include "economy/personal_info.h"
#include "forms/choice_field.h"
#include "game/game_prefs.h"

template <class Code>
struct Choice {
  std::string_view word;
  Code code;
};

inline constexpr std::array<Choice<std::uint8_t>, 2> kOnOffChoices{{{"On", 1}, {"Off", 0}}};
inline constexpr std::array<Choice<std::uint8_t>, 4> kTickerSpeedChoices{
    {{"Off", kTickerOff}, {"Fast", kTickerFast}, {"Medium", kTickerMedium}, {"Slow", kTickerSlow}}};
inline constexpr std::array<Choice<std::int32_t>, 3> kDayLengthChoices{
    {{"30 seconds", 30000}, {"1 minute", 60000}, {"1-1/2 minutes", 90000}}};
inline constexpr std::array<Choice<std::uint8_t>, 4> kAutoSaveChoices{{{"Never", kAutoSaveNever},
                                                                       {"15 minutes", kAutoSave15Minutes},
                                                                       {"30 minutes", kAutoSave30Minutes},
                                                                       {"Hour", kAutoSaveHour}}};
inline constexpr std::array<Choice<std::uint8_t>, 3> kStressToleranceChoices{
    {{"High", kStressHigh}, {"Average", kStressAverage}, {"Low", kStressLow}}};
inline constexpr std::array<Choice<std::uint8_t>, 2> kYesNoChoices{{{"Yes", 1}, {"No", 0}}};

// The word of a code; empty when no item stands for it (a value from a
// damaged saved game).
template <class Code, std::size_t N>
std::string_view ChoiceWord(const std::array<Choice<Code>, N>& choices, Code code) {
  for (const Choice<Code>& choice : choices) {
    if (choice.code == code) return choice.word;
  }
  return {};
}

// The words of the items, in order.
template <class Code, std::size_t N>
std::vector<std::string> ChoiceWords(const std::array<Choice<Code>, N>& choices) {
  std::vector<std::string> words;
  for (const Choice<Code>& choice : choices) words.emplace_back(choice.word);
  return words;
}

// The codes the items stand for, in order, for SettingItem and
// StoreSelectedSetting.
template <class Code, std::size_t N>
constexpr std::array<Code, N> ChoiceCodes(const std::array<Choice<Code>, N>& choices) {
  std::array<Code, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = choices[i].code;
  return codes;
}
