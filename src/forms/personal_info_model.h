#pragma once
// The Personal Information window's model: the player's name, monthly
// income and expenses, stress tolerance and insurance, the game's judgement
// of the player, and OK, which stores them under the cap on raises.
#include <string>

#include "forms/form_model.h"

class GameSession;

class PersonalInfoModel : public FormModel {
 public:
  // Opens on the player's information, remembering the income at opening
  // for the cap on raises.
  explicit PersonalInfoModel(GameSession& session);

  EntryField& Name() { return *name_; }
  EntryField& Income() { return *income_; }
  EntryField& Expenses() { return *expenses_; }

  // The read-only judgements: experience and confidence as judged by the
  // game, the level of stress the chosen tolerance leads one to expect.
  std::string ExperienceText() const;
  std::string ConfidenceText() const;
  std::string StressLevelText() const;
  // The available cash, a running sum, as a window shows one.
  std::string CashText() const;

  // OK: both amounts are read before anything is stored, so one that is no
  // number (its conversion message shown as an error) stores nothing. A
  // raise beyond the game's limits is cut, with its message shown.
  ActionResult Ok();
  // The field OK last refused, for the window to put the focus in.
  EntryField* RefusedField() const { return refused_; }

 private:
  GameSession& session_;
  double openingIncome_;
  EntryField* name_;
  EntryField* income_;
  EntryField* expenses_;
  ChoiceField* stressTolerance_;
  ChoiceField* adequateInsurance_;
  EntryField* refused_ = nullptr;
};
