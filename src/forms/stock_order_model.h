#pragma once
// What the buy and sell stock order models share: entry fields of seven
// characters whose exits run the quick analysis again, the fill and time
// choices, and an action that refuses an order on a company the game no
// longer lists.
#include <cstdint>
#include <string>

#include "forms/form_model.h"
#include "game/order_entry.h"

class CompanyC;
class GameSession;

// Every entry field of the stock and option order windows holds at most
// seven characters.
inline constexpr std::size_t kOrderFieldLength = 7;

class StockOrderModel : public FormModel {
 public:
  const std::string& Caption() const { return caption_; }
  // The fill instruction and the time limit the choices stand for.
  std::uint8_t FillHow() const;
  std::uint8_t TimeLimit() const;
  // The company the order is for, while the game still lists it.
  const CompanyC* ListedCompany() const;

 protected:
  StockOrderModel(GameSession& session, const CompanyC& company, std::string caption);

  EntryField& AddEntry(std::string name, KeyFilter filter, double arrowStep,
                       std::function<std::string(const std::string&)> exit, std::string opening);
  // The "Fill instructions:" and "Time limit:" choices, opened on these.
  void AddChoices(std::uint8_t fillHow, std::uint8_t timeLimit);
  // Records the order on the listed company, or refuses it with the
  // company-gone message; the status line shows a refusal.
  ActionResult PlaceOrder(const char* companyGone);
  virtual OrderEntryResult EnterOrder(const CompanyC& company) = 0;

  void FieldLeft(EntryField& field) override;

  GameSession& session_;

 private:
  const CompanyC* company_;
  std::string caption_;
  ChoiceField* fillHow_ = nullptr;
  ChoiceField* timeLimit_ = nullptr;
};
