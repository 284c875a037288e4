#pragma once
// A shown main window with a game of the option window tests: four invented
// companies, of which the second trades no options, every series listed with
// terms of its own, and the ticker stopped so that nothing moves the series
// while a test runs.
#include <QString>
#include <memory>

class TOptionOrderForm;

#include "player_input.h"
#include "scripted_dialogs.h"
#include "test_main_form.h"

class OptionsGame {
 public:
  // market: a company file written by WriteTestMarket.
  explicit OptionsGame(const QString& market);

  GameState& State() { return form->Session().State(); }
  CompanyC& Company(int index) { return *State().Companies.at(static_cast<std::size_t>(index)); }
  // A filled option position of the company (none: the index), series 1 or 3.
  TradeRecordC& AddPosition(CompanyC* company, std::uint8_t kind, bool isPut, std::int32_t contracts, double premium,
                            double strike, double openComm);
  // A filled cash position of the company's shares.
  TradeRecordC& AddShares(CompanyC& company, std::int32_t shares, double price);

  template <class Form>
  Form* Window(const QString& title) const {
    return qobject_cast<Form*>(form->FindChild(title));
  }
  template <class Form>
  Form* Newest() const {
    const QList<TChildForm*> forms = form->ChildForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
      if (auto* f = qobject_cast<Form*>(*it)) return f;
    }
    return nullptr;
  }

  ScriptedDialogs dialogs;
  std::unique_ptr<TestMainForm> form;
};

// The companies of the option tests' market.
const std::vector<std::string>& OptionTestCompanies();

// Types into a field as the player does, replacing its text, and leaves it with Tab.
inline void EnterInto(QLineEdit* edit, const QString& text) {
  TypeInto(edit, text);
  Leave(edit);
}

// What an order window's Quick Analysis shows in a row or a text line.
QString Value(const TOptionOrderForm* form, int row);
QString Caption(const TOptionOrderForm* form, int row);
QString Line(const TOptionOrderForm* form, int line);
// A number as the windows write it.
QString Number(double value);
