/*
 * Checks the command line, loads the saved game into a session and writes one of its tables as
 * CSV. RunExport settles the table and whether it needs a company before it opens the game, so
 * usage mistakes return 2 without touching a file, while a failed load, an unknown symbol or a
 * failed write returns 1. The company found is a pointer into the session's state, so the session
 * must live until the table is written.
 */
#include "export_command.h"

#include <ostream>
#include <string_view>

#include "game/csv_export.h"
#include "game/game_session.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool export GAME.gam --what TABLE [--company SYMBOL] --out FILE.csv\n"
    "\n"
    "Opens the saved game (with its history, GAME.history beside it) and writes\n"
    "one of its tables to FILE.csv as the game's File > Export does: a header\n"
    "row, then one row per line of the table; fields quoted as RFC 4180 says,\n"
    "dates as YYYY-MM-DD, numbers without thousands separators.\n"
    "\n"
    "TABLE is one of:\n"
    "  account    the trading account's unfilled orders and portfolio\n"
    "  history    the net worth history, one row per trading day\n"
    "  days, weeks, months, years   the trading tables of every company\n"
    "  insiders   the insider trading table\n"
    "  statement  a company's two statements and their ratios (--company)\n"
    "  prices     a company's 130-day price history (--company)\n";

// Strips spaces, not tabs, from both ends; a text of nothing but spaces gives an empty view. For "
// AB " first is 1 and the last letter is at 2, so the length is 2 - 1 + 1 = 2. The view points
// into the argument's characters and must not outlive them.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct ExportArgs {
  std::string game, what, company, out;
};

bool ParseArgs(const SubcommandArgs& args, ExportArgs& parsed, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Null means the word is not an option that takes a value. An option given twice keeps its
    // last value.
    std::string* value = word == "--what"      ? &parsed.what
                         : word == "--company" ? &parsed.company
                         : word == "--out"     ? &parsed.out
                                               : nullptr;
    // An option at the very end has no value to take and falls through to the error branch.
    if (value && i + 1 < args.size()) {
      *value = args[++i];
    } else if (!value && parsed.game.empty() && !word.starts_with("--")) {
      parsed.game = word;
    } else {
      err << "export: unexpected argument '" << word << "'\n\n" << kHelp;
      return false;
    }
  }
  if (parsed.game.empty() || parsed.what.empty() || parsed.out.empty()) {
    err << kHelp;
    return false;
  }
  return true;
}

}  // namespace

int RunExport(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  ExportArgs parsed;
  if (!ParseArgs(args, parsed, err)) return 2;
  const std::optional<CsvExport> what = CsvExportNamed(parsed.what);
  if (!what) {
    err << "export: no table named '" << parsed.what << "'\n\n" << kHelp;
    return 2;
  }
  const bool ofCompany = KindOf(*what).bOfCompany;
  // Equal sides mean a mismatch: a company table without a symbol (true == true), or another table
  // with one (false == false).
  if (ofCompany == parsed.company.empty()) {
    err << "export: --company names the company of the statement and prices tables, and only of them\n";
    return 2;
  }

  QuietHost host;
  GameSession session(host);
  std::string error;
  if (!LoadGame(session, parsed.game, error)) {
    err << "export: " << error << "\n";
    return 1;
  }
  if (!session.GameIsOpen()) {
    err << "export: \"" << parsed.game << "\" holds no companies, so no game\n";
    return 1;
  }
  const GameState& state = session.State();
  // Stays null for tables that are not of one company; otherwise the first match is taken.
  const CompanyC* company = nullptr;
  if (ofCompany) {
    // The symbols of a company file carry spaces around them; a script need not.
    for (const auto& c : state.Companies)
      if (Trimmed(c->Stock.sSymbol) == Trimmed(parsed.company)) {
        company = c.get();
        break;
      }
    if (!company) {
      err << "export: no company has the symbol '" << parsed.company << "'\n";
      return 1;
    }
  }
  if (!WriteCsvFile(parsed.out, ExportTable(state, *what, company), error)) {
    err << "export: " << error << "\n";
    return 1;
  }
  return 0;
}
