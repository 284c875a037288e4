#include "core/line_ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binary_io.h"

namespace {

using Lines = std::vector<std::string>;

LineRing RingAfterPushes(std::size_t size, int pushes) {
  LineRing ring(size, "-");
  for (int i = 1; i <= pushes; ++i) ring.Push(std::to_string(i));
  return ring;
}

TEST(LineRing, PushPutsTheLineFirstAndDropsTheOldest) {
  struct Case {
    int pushes;
    Lines lines;
  };
  // Before, at and past the first wrap of a ring of three.
  const Case cases[] = {
      {0, {"-", "-", "-"}}, {2, {"2", "1", "-"}}, {3, {"3", "2", "1"}}, {4, {"4", "3", "2"}}, {7, {"7", "6", "5"}},
  };
  for (const Case& c : cases) {
    const LineRing ring = RingAfterPushes(3, c.pushes);
    EXPECT_EQ(ring.Lines(), c.lines) << c.pushes << " pushes";
    ASSERT_EQ(ring.size(), 3u);
    for (std::size_t place = 0; place < ring.size(); ++place) EXPECT_EQ(ring[place], c.lines[place]);
  }
}

TEST(LineRing, AnEmptyRingTakesNoLine) {
  LineRing ring(0, "-");
  ring.Push("a");
  EXPECT_TRUE(ring.empty());
  EXPECT_EQ(ring.begin(), ring.end());
}

TEST(LineRing, PlacesAreWrittenThroughAndCompareNewestFirst) {
  LineRing ring = RingAfterPushes(3, 4);
  for (std::string& line : ring) line += "!";
  EXPECT_EQ(ring.Lines(), (Lines{"4!", "3!", "2!"}));
  // The same lines in the same places, stored from another start.
  LineRing other(3, "-");
  other[0] = "4!";
  other[1] = "3!";
  other[2] = "2!";
  EXPECT_TRUE(ring == other);
  other[2] = "2";
  EXPECT_FALSE(ring == other);
  EXPECT_FALSE(ring == LineRing(2, "-"));
}

// A ring is saved as the list of its lines newest first, and read back by
// place, whatever line it stored first.
TEST(LineRing, SavesAndLoadsAsTheListOfItsLines) {
  const LineRing ring = RingAfterPushes(4, 6);
  BinaryWriter fromRing;
  fromRing.LineList(ring);
  BinaryWriter fromList;
  fromList.LineList(ring.Lines());
  EXPECT_EQ(fromRing.Data(), fromList.Data());

  LineRing loaded = RingAfterPushes(4, 1);
  BinaryReader in(fromRing.Data());
  in.LineList(loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_TRUE(loaded == ring);

  LineRing small(3, "-");
  BinaryReader tooMany(fromRing.Data());
  tooMany.LineList(small);
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_EQ(small.Lines(), (Lines{"-", "-", "-"}));
}

}  // namespace
