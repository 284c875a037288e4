// The option windows' quick analysis: its rows show a figure made by summing
// without the binary residue of the sum, and keep the number itself.
#include <gtest/gtest.h>

#include "options/quick_analysis.h"

namespace {

TEST(QuickAnalysis, ANetRowShowsItsSumWithoutResidue) {
  QuickAnalysis a;
  const double net = 1610 - 1500 - 45.1 - 45;  // 19.900000000000233
  AddNetRow(a, 17, net);
  const AnalysisRow* row = a.Row(17);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->caption, "= Net profit:");
  EXPECT_EQ(row->text, "19.9");
  EXPECT_EQ(row->value, net);
}

}  // namespace
