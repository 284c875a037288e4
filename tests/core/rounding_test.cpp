#include <gtest/gtest.h>

#include "core/rounding.h"

namespace {

struct RoundCase {
  double in;
  double eighth;
  double twentieth;
};

TEST(Rounding, UpToEighthsAndTwentieths) {
  const RoundCase cases[] = {
      // 12.3 and -2.3 lie just above their decimal values as doubles, so with
      // no tolerance they rise to the next twentieth.
      {12.3, 12.375, 12.35}, {2.26, 2.375, 2.3},  {7.01, 7.125, 7.05}, {4.0, 4.0, 4.0},
      {-2.3, -2.25, -2.25},  {-2.96, -2.875, -2.95}, {0.0, 0.0, 0.0},  {0.1, 0.125, 0.1},
      {39.99, 40.0, 40.0},   {-0.01, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundUpToEighth(c.in), c.eighth) << c.in;
    EXPECT_DOUBLE_EQ(RoundUpToTwentieth(c.in), c.twentieth) << c.in;
  }
}

TEST(Rounding, MultiplesStayPut) {
  for (int k = -80; k <= 80; ++k) {
    EXPECT_EQ(RoundUpToEighth(k / 8.0), k / 8.0);
  }
}

}  // namespace
