/*
 * Collects the agreement cases and supplies the pieces they are written with. Each table file's
 * AgreementTable constant hands in a function before main runs, and AgreementCases later calls
 * those functions and joins their results. The step functions only build descriptions of what a
 * player does; nothing happens until the test carries them out. WindowSide gives a case's opener
 * the company, record and child window it needs.
 */
#include "agreement.h"

#include "game/trade_record_lookup.h"
#include "market/company.h"
#include "trading_game.h"

namespace {
// The constants that register tables live in different source files, whose order of initialization
// is not fixed. A static inside a function is built at its first use, so the list exists whichever
// comes first.
std::vector<std::vector<AgreementCase> (*)()>& Tables() {
  static std::vector<std::vector<AgreementCase> (*)()> tables;
  return tables;
}

// Only blanks at the two ends go; a text of nothing but blanks gives an empty one.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

WindowSide::WindowSide() = default;

// Only the listed symbols are trimmed, so the symbol asked for must come without padding. An
// unknown one throws, which stops a misspelt case early.
CompanyC& WindowSide::Company(const std::string& symbol) {
  for (const auto& company : State().Companies) {
    if (Trimmed(company->Stock.sSymbol) == symbol) return *company;
  }
  throw std::invalid_argument("no listed company has the symbol " + symbol);
}

// A negative index becomes a huge one in the cast, so at() throws for it as for one past the end.
TradeRecordC& WindowSide::Record(int index) { return *State().TradeRecords.at(static_cast<std::size_t>(index)); }

QWidget* WindowSide::Show(TChildForm* form) {
  ShowInArea(area, form);
  return form;
}

PlayerStep Type(std::string edit, std::string text) {
  return {PlayerStep::Kind::Type, std::move(edit), std::move(text)};
}
PlayerStep Leave(std::string edit) { return {PlayerStep::Kind::Leave, std::move(edit), {}}; }
PlayerStep ArrowUp(std::string edit) { return {PlayerStep::Kind::ArrowUp, std::move(edit), {}}; }
PlayerStep ArrowDown(std::string edit) { return {PlayerStep::Kind::ArrowDown, std::move(edit), {}}; }
PlayerStep Choose(std::string group, std::string item) {
  return {PlayerStep::Kind::Choose, std::move(group), std::move(item)};
}
PlayerStep Press(std::string button) { return {PlayerStep::Kind::Press, std::move(button), {}}; }
PlayerStep ClickRow(std::string grid, int row) {
  // A step carries only texts, so the row travels as one and the test turns it back into a number.
  return {PlayerStep::Kind::ClickRow, std::move(grid), std::to_string(row)};
}
PlayerStep AnswerYes() { return {PlayerStep::Kind::AnswerYes, {}, {}}; }
PlayerStep AnswerNo() { return {PlayerStep::Kind::AnswerNo, {}, {}}; }

std::vector<PlayerStep> Enter(const std::string& edit, std::string text) {
  return {Type(edit, std::move(text)), Leave(edit)};
}

std::vector<PlayerStep> Steps(std::initializer_list<std::vector<PlayerStep>> parts) {
  std::vector<PlayerStep> steps;
  for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

// Only the function is kept; the cases are not built while static objects are still being
// initialized.
AgreementTable::AgreementTable(std::vector<AgreementCase> (*cases)()) { Tables().push_back(cases); }

// Every call builds the cases anew, in the same order within one run, so an index into one result
// fits the next.
std::vector<AgreementCase> AgreementCases() {
  std::vector<AgreementCase> all;
  for (auto* table : Tables()) {
    std::vector<AgreementCase> cases = table();
    all.insert(all.end(), std::make_move_iterator(cases.begin()), std::make_move_iterator(cases.end()));
  }
  return all;
}
