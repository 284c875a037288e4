/*
 * Collects the numbered rows and lines of an analysis in the order they are added and finds them
 * again by number.
 */
#include "options/quick_analysis.h"

#include <cmath>

#include "core/number_text.h"

void QuickAnalysis::AddRow(int number, const std::string& caption, double value) {
  rows.push_back({number, caption, value, DisplayNumberText(value)});
}

void QuickAnalysis::AddLine(int number, const std::string& text) { lines.push_back({number, text}); }

// The pointer leads into rows, so a later AddRow may invalidate it. If a number was added twice,
// the first row is returned.
const AnalysisRow* QuickAnalysis::Row(int number) const {
  for (const AnalysisRow& row : rows) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

std::optional<std::string> QuickAnalysis::Line(int number) const {
  for (const AnalysisLine& line : lines) {
    if (line.number == number) return line.text;
  }
  return std::nullopt;
}

void AddNetRow(QuickAnalysis& analysis, int number, double net) {
  if (net < 0) {
    // The caption carries the sign, so the amount is shown positive.
    analysis.AddRow(number, "= Net loss:", std::fabs(net));
  } else {
    analysis.AddRow(number, "= Net profit:", net);
  }
}
