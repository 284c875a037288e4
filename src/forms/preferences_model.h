#pragma once
// The Preferences window's model: the three yearly tax rates of the
// government, the sound and visual effects (which change as soon as they
// are clicked), the ticker speed, the length of a game day and the
// auto-save interval, stored by OK.
#include <array>
#include <optional>
#include <string>

#include "forms/form_model.h"

class GameSession;
class GovernmentC;

class PreferencesModel : public FormModel {
 public:
  // Opens on the game's settings: each rate in the general number text,
  // each choice on the item of its setting (none for a setting no item
  // stands for).
  explicit PreferencesModel(GameSession& session);

  EntryField& GrossIncomeRate() { return *rates_[0].field; }
  EntryField& CapitalGainsRate() { return *rates_[1].field; }
  EntryField& DividendRate() { return *rates_[2].field; }

  // OK: every rate is read before any is stored, so a rate that is no
  // number or lies outside 0 to 100 (its message shown as an error) stores
  // nothing.
  ActionResult Ok();
  // The rate field OK last refused, for the window to put the focus in.
  EntryField* RefusedField() const { return refused_; }

 protected:
  void ChoiceMade(ChoiceField& choice) override;

 private:
  struct Rate {
    EntryField* field;
    double GovernmentC::*setting;
  };
  EntryField& AddRate(std::string name, KeyFilter filter, double rate);
  // A rate field when the player leaves it: empty becomes 0, a rate is
  // rounded up to the next twentieth; one that is refused shows why and
  // stays as it is.
  std::string RateExit(const std::string& text);
  // The rate a text gives, for leaving a field and for OK alike; none, with
  // the reason in error, for a text that is no number or a rate outside 0
  // to 100.
  static std::optional<double> ReadRate(const std::string& text, std::string& error);
  void StoreEffects();

  GameSession& session_;
  std::array<Rate, 3> rates_;
  ChoiceField* soundEffects_;
  ChoiceField* visualEffects_;
  ChoiceField* tickerSpeed_;
  ChoiceField* dayLength_;
  ChoiceField* autoSave_;
  EntryField* refused_ = nullptr;
};
