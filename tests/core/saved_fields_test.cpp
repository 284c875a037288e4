// The field tables' reader and writer on a small record of every kind: what
// they write, how they read what a damaged file holds, and the sizes the
// tables give.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/date.h"
#include "core/saved_io.h"

namespace {

struct Inner {
  std::int16_t iCount = 0;
  DateC Date;
  int loads = 0;  // not saved

  static constexpr auto SavedFields() {
    return SavedTable("Inner", SavedI16("iCount", &Inner::iCount), SavedRecord("Date", &Inner::Date));
  }
  void AfterLoad() { ++loads; }
};

struct Every {
  std::uint8_t bByte = 0;
  std::uint16_t iWide = 0;
  std::int32_t liLong = 0;
  bool ffFlag = false;
  std::array<double, 2> Reals{};
  std::string sText;
  std::array<Inner, 2> Inners;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("Every", SavedU8("bByte", &Every::bByte), SavedU16("iWide", &Every::iWide),
                      SavedI32("liLong", &Every::liLong), SavedFlag("ffFlag", &Every::ffFlag),
                      SavedReal("Reals", &Every::Reals), SavedText<3>("sText", &Every::sText),
                      SavedRecord("Inners", &Every::Inners));
    // clang-format on
  }
};

struct WithLines {
  std::int16_t iPos = 0;
  std::vector<std::string> Lines = std::vector<std::string>(2);

  static constexpr auto SavedFields() {
    return SavedTable("WithLines", SavedI16("iPos", &WithLines::iPos), SavedLines("Lines", &WithLines::Lines));
  }
};

constexpr std::size_t kInnerSize = 2 + kDateRecordSize;
constexpr std::size_t kEverySize = 1 + 2 + 4 + 1 + 16 + 4 + 2 * kInnerSize;
static_assert(SavedRecordSize<Inner>() == kInnerSize);
static_assert(SavedRecordSize<Every>() == kEverySize);
static_assert(SavedRecordSize<WithLines>() == 0);

TEST(SavedFields, EveryKindIsWrittenInTableOrderAndReadBack) {
  Every every;
  every.bByte = 200;
  every.iWide = 65535;
  every.liLong = -7;
  every.ffFlag = true;
  every.Reals = {0.5, -2.25};
  every.sText = "abcdef";  // saved cut to its capacity
  every.Inners[1].iCount = 9;
  every.Inners[1].Date = DateC(5, 1, 0, 2);
  BinaryWriter out;
  SaveSaved(out, every);
  const std::vector<std::uint8_t> bytes = out.TakeData();
  ASSERT_EQ(bytes.size(), kEverySize);
  EXPECT_EQ(bytes[0], 200);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(bytes[3], 0xF9);  // -7, little-endian
  EXPECT_EQ(bytes[7], 1);
  EXPECT_EQ(bytes[24], 3);
  EXPECT_EQ(std::string(bytes.begin() + 25, bytes.begin() + 28), "abc");

  Every back;
  BinaryReader in(bytes);
  LoadSaved(in, back);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.iWide, 65535);
  EXPECT_EQ(back.liLong, -7);
  EXPECT_TRUE(back.ffFlag);
  EXPECT_EQ(back.Reals[1], -2.25);
  EXPECT_EQ(back.sText, "abc");
  EXPECT_EQ(back.Inners[1].iCount, 9);
  EXPECT_EQ(back.Inners[1].Date.sText, "Mon  Jan 5, 000");
  EXPECT_EQ(back.Inners[0].loads, 1);
  EXPECT_EQ(back.Inners[1].loads, 1);
}

// A flag byte other than 0 or 1 reads as true and is saved as 1; a length
// byte above the capacity reads as the capacity; characters past the length
// are dropped and saved as zeros.
TEST(SavedFields, DamagedValuesReadAsTheGameAlwaysReadThem) {
  BinaryWriter out;
  SaveSaved(out, Every());
  std::vector<std::uint8_t> bytes = out.TakeData();
  bytes[7] = 2;
  bytes[24] = 200;
  bytes[25] = 'x';
  bytes[26] = 'y';
  bytes[27] = 'z';
  Every back;
  BinaryReader in(bytes);
  LoadSaved(in, back);
  EXPECT_TRUE(back.ffFlag);
  EXPECT_EQ(back.sText, "xyz");
  BinaryWriter again;
  SaveSaved(again, back);
  EXPECT_EQ(again.Data()[7], 1);
  EXPECT_EQ(again.Data()[24], 3);

  bytes[24] = 1;
  BinaryReader shorter(bytes);
  LoadSaved(shorter, back);
  EXPECT_EQ(back.sText, "x");
  BinaryWriter zeros;
  SaveSaved(zeros, back);
  EXPECT_EQ(zeros.Data()[26], 0);
}

// A record of fixed size that the file cannot hold reads as zeros whole;
// field by field, the fields before the end keep what the file held.
TEST(SavedFields, AShortRecordFailsWholeUnlessReadFieldByField) {
  BinaryWriter out;
  Every every;
  every.bByte = 5;
  every.iWide = 6;
  SaveSaved(out, every);
  std::vector<std::uint8_t> bytes = out.TakeData();
  bytes.resize(10);

  Every whole;
  whole.bByte = 1;
  BinaryReader in(bytes);
  LoadSaved(in, whole);
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(whole.bByte, 0);
  EXPECT_EQ(whole.iWide, 0);

  Every fields;
  BinaryReader byField(bytes);
  LoadSavedFieldByField(byField, fields);
  EXPECT_FALSE(byField.Ok());
  EXPECT_EQ(fields.bByte, 5);
  EXPECT_EQ(fields.iWide, 6);
  EXPECT_TRUE(fields.sText.empty());
}

TEST(SavedFields, ALineListLongerThanTheRecordHoldsFailsTheRead) {
  WithLines lines;
  lines.iPos = 4;
  lines.Lines = {"one", "two"};
  BinaryWriter out;
  SaveSaved(out, lines);
  ASSERT_EQ(out.Data().size(), 2 + 2 + 2 * kLineRecordSize);
  WithLines back;
  BinaryReader in(out.Data());
  LoadSaved(in, back);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(back.Lines[1], "two");

  WithLines three;
  three.Lines = {"a", "b", "c"};
  BinaryWriter longer;
  SaveSaved(longer, three);
  BinaryReader tooMany(longer.Data());
  LoadSaved(tooMany, back);
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_EQ(tooMany.Error(), ListIndexMessage(2));
}

}  // namespace
