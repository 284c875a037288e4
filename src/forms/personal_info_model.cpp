/*
 * Fills an entry form from the player's record and writes it back in Ok. Between the two, edits
 * live only in the fields, so the record changes at OK alone. The income goes through
 * ApplyIncomeChange, measured against the figure kept at construction, while the other values are
 * stored directly. The read-only texts are drawn from the record at each call, except that the
 * stress level follows the choice as it now stands.
 */
#include "forms/personal_info_model.h"

#include <optional>

#include "core/number_text.h"
#include "forms/setting_choices.h"
#include "game/game_session.h"

namespace {
constexpr std::size_t kNameLength = 30;
constexpr std::size_t kMoneyLength = 7;
constexpr double kMoneyStep = 100;
constexpr const char* kPersonalCaption = "Personal Information";

// An amount left empty or as exactly "0" becomes "1000"; other text, "00" included, passes
// unchanged.
std::string MoneyExit(const std::string& text) { return text.empty() || text == "0" ? std::string("1000") : text; }
}  // namespace

PersonalInfoModel::PersonalInfoModel(GameSession& session)
    : session_(session), openingIncome_(session.State().PersonalInfo->dMosInc) {
  const PersonalInfoC& player = *session.State().PersonalInfo;
  name_ = &AddField("name", EntryRule{kNameLength, KeyFilter::Printable, 0, {}}, player.sName);
  income_ = &AddField("income", EntryRule{kMoneyLength, KeyFilter::WholeNumber, kMoneyStep, MoneyExit},
                      FloatToText(player.dMosInc));
  expenses_ = &AddField("expenses", EntryRule{kMoneyLength, KeyFilter::WholeNumber, kMoneyStep, MoneyExit},
                        FloatToText(player.dMosExp));
  stressTolerance_ = &AddChoice("stressTolerance", "Stress Tolerance", ChoiceWords(kStressToleranceChoices),
                                SettingItem(ChoiceCodes(kStressToleranceChoices), player.enStressTol));
  adequateInsurance_ = &AddChoice("adequateInsurance", "Adequate Insurance", ChoiceWords(kYesNoChoices),
                                  SettingItem(ChoiceCodes(kYesNoChoices), player.bAdeqIns));
}

std::string PersonalInfoModel::ExperienceText() const { return JudgementText(session_.State().PersonalInfo->enInvExp); }

std::string PersonalInfoModel::ConfidenceText() const {
  return JudgementText(session_.State().PersonalInfo->enInvConf);
}

std::string PersonalInfoModel::StressLevelText() const {
  // The choice is copied into a local, so the text can follow it without storing anything; the
  // recorded tolerance serves when no item is selected.
  std::uint8_t tolerance = session_.State().PersonalInfo->enStressTol;
  StoreSelectedSetting(*stressTolerance_, ChoiceCodes(kStressToleranceChoices), tolerance);
  return StressLevelTextForTolerance(tolerance);
}

std::string PersonalInfoModel::CashText() const { return DisplayNumberText(session_.State().PersonalInfo->dAvailCash); }

ActionResult PersonalInfoModel::Ok() {
  HostInterface& host = session_.context.host;
  std::string error;
  const std::optional<double> income = TextToFloat(income_->Text(), &error);
  // Expenses are converted only once the income has been, so error keeps the message of the first
  // amount that failed and refused_ points at that same field.
  const std::optional<double> expenses = income ? TextToFloat(expenses_->Text(), &error) : std::nullopt;
  if (!income || !expenses) {
    host.ShowError(error);
    refused_ = income ? expenses_ : income_;
    return {false, error};
  }
  refused_ = nullptr;
  PersonalInfoC& player = *session_.State().PersonalInfo;
  player.sName = name_->Text().substr(0, kPersonalNameCapacity);
  // openingIncome_ is not moved on after an OK, so several OKs on one form are all measured
  // against the income at opening.
  const IncomeChange change = player.ApplyIncomeChange(openingIncome_, *income, income_->Text());
  if (!change.sMessage.empty()) {
    host.ShowInformation(change.sMessage, kPersonalCaption);
    // Puts the resulting income in the field, so that the form agrees with the message and a
    // second OK starts from that figure.
    Set(*income_, FloatToText(change.dIncome));
  }
  player.dMosExp = *expenses;
  StoreSelectedSetting(*stressTolerance_, ChoiceCodes(kStressToleranceChoices), player.enStressTol);
  StoreSelectedSetting(*adequateInsurance_, ChoiceCodes(kYesNoChoices), player.bAdeqIns);
  Changed();
  return {true, {}};
}
