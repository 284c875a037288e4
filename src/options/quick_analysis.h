#pragma once
// What an option order window's "Quick Analysis" shows: numbered caption and
// value rows and numbered text lines. Rows and lines not listed are hidden.
// Every analysis also sets the status bar to the eighths hint (kEighthsHint,
// trading/order_entry.h).
#include <optional>
#include <string>
#include <vector>

struct AnalysisRow {
  int number = 0;
  std::string caption;
  double value = 0.0;
  std::string text;  // the value as a window shows a sum (DisplayNumberText)
};

struct AnalysisLine {
  int number = 0;
  std::string text;
};

struct QuickAnalysis {
  // True when the nine-row group (rows 1 to 9, lines 10 to 12) is shown,
  // false for the group of rows 13 onwards and lines 20 to 22.
  bool nineRowGroup = true;
  std::vector<AnalysisRow> rows;
  std::vector<AnalysisLine> lines;

  void AddRow(int number, const std::string& caption, double value);
  void AddLine(int number, const std::string& text);
  // The row or line with that number, if it is shown.
  const AnalysisRow* Row(int number) const;
  std::optional<std::string> Line(int number) const;
};

// "= Net profit:" or "= Net loss:" and the amount shown for a net result.
void AddNetRow(QuickAnalysis& analysis, int number, double net);
