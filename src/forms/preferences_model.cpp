/*
 * Edits the tax rates, effects, timing and auto-save settings in a form. Each rate passes ReadRate
 * twice: when its field is left, where it is also rounded, and again in Ok, which stores the
 * number the text then gives. The two effect switches bypass this and are written to the
 * preferences from ChoiceMade. The remaining choices wait in the form until Ok has accepted all
 * three rates.
 */
#include "forms/preferences_model.h"

#include "core/number_text.h"
#include "core/rounding.h"
#include "forms/setting_choices.h"
#include "game/game_session.h"

namespace {
constexpr std::size_t kRateLength = 5;
constexpr double kRateStep = 0.1;
// A yearly tax rate in percent: below 0 it would pay the player, above 100
// it would take more than was earned.
constexpr double kLowestRate = 0.0;
// Both bounds are themselves accepted: 0 and 100 pass ReadRate.
constexpr double kHighestRate = 100.0;
constexpr const char* kRateOutOfRange = "A tax rate must lie between 0 and 100 percent.";
}  // namespace

PreferencesModel::PreferencesModel(GameSession& session) : session_(session) {
  const GameState& state = session.State();
  // Each field is paired with the government member it edits, so Ok can store the rates in a loop.
  // The order of the pairs matters, as the header's accessors pick them by index.
  const GovernmentC& government = *state.Government;
  // Only the gross-income rate filters its keys; the other two take any key.
  rates_ = {Rate{&AddRate("grossIncomeTax", KeyFilter::Decimal, government.dTaxGrossInc), &GovernmentC::dTaxGrossInc},
            Rate{&AddRate("capitalGainsTax", KeyFilter::None, government.dTaxCapGain), &GovernmentC::dTaxCapGain},
            Rate{&AddRate("dividendTax", KeyFilter::None, government.dTaxDivInc), &GovernmentC::dTaxDivInc}};
  const GamePrefsC& prefs = *state.Prefs;
  soundEffects_ = &AddChoice("soundEffects", "Sound Effects", ChoiceWords(kOnOffChoices),
                             SettingItem(ChoiceCodes(kOnOffChoices), prefs.bSoundEffects));
  visualEffects_ = &AddChoice("visualEffects", "Visual Effects", ChoiceWords(kOnOffChoices),
                              SettingItem(ChoiceCodes(kOnOffChoices), prefs.bVisualEffects));
  tickerSpeed_ = &AddChoice("tickerSpeed", "Ticker Speed", ChoiceWords(kTickerSpeedChoices),
                            SettingItem(ChoiceCodes(kTickerSpeedChoices), state.Timer->enTickerSpeed));
  dayLength_ = &AddChoice("dayLength", "One Day Equals", ChoiceWords(kDayLengthChoices),
                          SettingItem(ChoiceCodes(kDayLengthChoices), state.Timer->liDayLength));
  autoSave_ = &AddChoice("autoSave", "Auto Save Every", ChoiceWords(kAutoSaveChoices),
                         SettingItem(ChoiceCodes(kAutoSaveChoices), prefs.enAutoSave));
}

EntryField& PreferencesModel::AddRate(std::string name, KeyFilter filter, double rate) {
  // The exit captures this model's address, so it must not run after the model is gone or from a
  // copy of it.
  return AddField(std::move(name),
                  EntryRule{kRateLength, filter, kRateStep, [this](const std::string& text) { return RateExit(text); }},
                  FloatToText(rate));
}

std::string PreferencesModel::RateExit(const std::string& text) {
  // Only leaving the field turns empty text into "0"; Ok hands the text to ReadRate as it stands.
  std::string typed = text.empty() ? std::string("0") : text;
  std::string error;
  const std::optional<double> rate = ReadRate(typed, error);
  if (!rate) {
    session_.context.host.ShowError(error);
    return typed;
  }
  // The range is checked before rounding: 7.51 becomes 7.55, and 99.97 goes up to 100, which is
  // still allowed.
  return FloatToText(RoundTypedUpToTwentieth(*rate));
}

std::optional<double> PreferencesModel::ReadRate(const std::string& text, std::string& error) {
  const std::optional<double> rate = TextToFloat(text, &error);
  // The negated form also refuses a NaN, which fails both comparisons and would slip past a test
  // for below 0 or above 100.
  if (rate && !(*rate >= kLowestRate && *rate <= kHighestRate)) {
    error = kRateOutOfRange;
    return std::nullopt;
  }
  return rate;
}

void PreferencesModel::ChoiceMade(ChoiceField& choice) {
  // The effect switches act at once; Cancel does not take them back.
  if (&choice == soundEffects_ || &choice == visualEffects_) StoreEffects();
}

// Writes both switches whichever was clicked, so ChoiceMade and Ok can share it; repeating it with
// the same selections changes nothing.
void PreferencesModel::StoreEffects() {
  GamePrefsC& prefs = *session_.State().Prefs;
  StoreSelectedSetting(*soundEffects_, ChoiceCodes(kOnOffChoices), prefs.bSoundEffects);
  StoreSelectedSetting(*visualEffects_, ChoiceCodes(kOnOffChoices), prefs.bVisualEffects);
}

ActionResult PreferencesModel::Ok() {
  std::array<double, 3> values{};
  for (std::size_t i = 0; i < rates_.size(); ++i) {
    std::string error;
    const std::optional<double> value = ReadRate(rates_[i].field->Text(), error);
    if (!value) {
      session_.context.host.ShowError(error);
      refused_ = rates_[i].field;
      // Stops at the first refused rate, so one message is shown and refused_ names the field it
      // belongs to.
      return {false, error};
    }
    values[i] = *value;
  }
  refused_ = nullptr;
  GameState& state = session_.State();
  // Stores through the member pointers: values[1], for one, goes to dTaxCapGain.
  for (std::size_t i = 0; i < rates_.size(); ++i) (*state.Government).*(rates_[i].setting) = values[i];
  StoreEffects();
  StoreSelectedSetting(*tickerSpeed_, ChoiceCodes(kTickerSpeedChoices), state.Timer->enTickerSpeed);
  StoreSelectedSetting(*dayLength_, ChoiceCodes(kDayLengthChoices), state.Timer->liDayLength);
  StoreSelectedSetting(*autoSave_, ChoiceCodes(kAutoSaveChoices), state.Prefs->enAutoSave);
  return {true, {}};
}
