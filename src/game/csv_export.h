#pragma once
// The game's tables as CSV for spreadsheets and scripts: the trading
// account's two grids, the net worth history, the four trading tables, the
// insider table, and a company's statement figures and 130-day history.
// Dates are ISO 8601, numbers in the general number text (no thousands
// separators), and every table starts with its header row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"

class CompanyC;
class GameState;

enum class CsvExport { Account, History, Days, Weeks, Months, Years, Insiders, Statement, Prices };

struct CsvExportKind {
  CsvExport what;
  const char* name;   // as scripts name it: "account", "history", ...
  const char* title;  // as the player reads it
  bool bOfCompany;    // a table of one company's
};

// Every table, in the order the player is offered them.
const std::vector<CsvExportKind>& CsvExportKinds();
std::optional<CsvExport> CsvExportNamed(std::string_view name);
const CsvExportKind& KindOf(CsvExport what);

// The table of the game; `company` names the company of a company's table
// and is not looked at for the others.
CsvTable ExportTable(const GameState& state, CsvExport what, const CompanyC* company);

// Writes the table to the file, replacing an older file only once the whole
// table is written.
bool WriteCsvFile(const std::string& path, const CsvTable& table, std::string& error);
