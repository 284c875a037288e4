/*
 * Checks the byte format of saved data through BinaryWriter and BinaryReader, then the functions
 * that put such bytes on disk and read them back. Numbers are little-endian, and texts take a
 * length byte plus their full capacity. A reader that runs out of bytes does not throw: it returns
 * zeros or empty texts and stays failed, so callers can read a whole record and ask Ok() once at
 * the end. The file tests work in scratch folders and cover replacing files and following symbolic
 * links.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/binary_io.h"
#include "core/date.h"
#include "core/file_io.h"
#include "core/saved_io.h"
#include "support/scratch_folder.h"

namespace {

TEST(BinaryIo, RoundTripsEveryKindOfField) {
  BinaryWriter w;
  w.U8(200);
  w.I16(-2);
  w.U16(65535);
  w.I32(-123456);
  w.F64(1.3);
  w.Text("Velbrinnomar", 20);
  SaveSaved(w, DateC(5, 1, 0, 2));
  // A text of capacity 20 takes 21 bytes, the length byte included, however short it is.
  ASSERT_EQ(w.Data().size(), 1 + 2 + 2 + 4 + 8 + 21 + kDateRecordSize);
  EXPECT_EQ(w.Data()[3], 0xFF);  // little-endian
  BinaryReader r(w.TakeData());
  EXPECT_EQ(r.U8(), 200);
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.U16(), 65535);
  EXPECT_EQ(r.I32(), -123456);
  EXPECT_EQ(r.F64(), 1.3);
  EXPECT_EQ(r.Text(20), "Velbrinnomar");
  DateC d;
  LoadSaved(r, d);
  EXPECT_EQ(d.sText, "Mon  Jan 5, 000");
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.Remaining(), 0u);
}

// 1.0 is 0x3FF0000000000000, so its last two bytes are F0 3F. "abc" in a capacity of 5 is followed
// by two zeros, "abcdef" in 3 is cut to "abc" with length 3, and an empty text still takes its 1 +
// 2 bytes. Reserving 64 bytes adds nothing to the data.
TEST(BinaryIo, WritesWholeFieldsLittleEndianAndTextsPaddedToTheirCapacity) {
  BinaryWriter w;
  w.Reserve(64);
  w.I16(-2);
  w.U16(0x1234);
  w.I32(0x01020304);
  w.F64(1.0);
  w.Text("abc", 5);
  w.Text("abcdef", 3);
  w.Text("", 2);
  const std::vector<std::uint8_t> expected = {0xFE, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01, 0,   0,
                                              0,    0,    0,    0,    0xF0, 0x3F, 3,    'a',  'b', 'c',
                                              0,    0,    3,    'a',  'b',  'c',  0,    0,    0};
  EXPECT_EQ(w.Data(), expected);
}

TEST(BinaryIo, AReaderOfTheCallersBytesReadsThemWhereTheyAreAndMovesOn) {
  BinaryWriter w;
  w.I16(7);
  w.I32(-9);
  const std::vector<std::uint8_t> bytes = w.TakeData();
  // Given a named vector, the reader works on the caller's bytes, so the vector has to outlive it.
  BinaryReader first(bytes);
  EXPECT_EQ(first.I16(), 7);
  // Moving a reader keeps its position: the next value comes from offset 2 and not from the start.
  BinaryReader moved(std::move(first));
  EXPECT_EQ(moved.I32(), -9);
  EXPECT_EQ(moved.Remaining(), 0u);
  moved.U8();
  EXPECT_FALSE(moved.Ok());

  std::vector<std::uint8_t> copy = bytes;
  BinaryReader owner(std::move(copy));
  // The first reader owns its bytes here, so the move has to take them along; the new reader must
  // not point into the one it replaced.
  BinaryReader takenOver(std::move(owner));
  EXPECT_EQ(takenOver.I16(), 7);
  EXPECT_EQ(takenOver.I32(), -9);
}

// A date read whole keeps no more of its text than the length says, and
// saves zeros after it; a record past the end reads as zeros and fails.
TEST(BinaryIo, DatesReadWholeAsTheirFieldsAndFailWhole) {
  // Day 5, month 1, year 0, weekday 2, then length 3 and "Jan". The X bytes that fill the record
  // stand for leftovers behind the text.
  std::vector<std::uint8_t> bytes = {5, 0, 1, 0, 0, 2, 3, 'J', 'a', 'n'};
  bytes.resize(kDateRecordSize, 'X');
  BinaryReader in(bytes);
  DateC d;
  LoadSaved(in, d);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(d.iDay, 5);
  EXPECT_EQ(d.bDayOfWeek, 2);
  EXPECT_EQ(d.sText, "Jan");
  BinaryWriter out;
  SaveSaved(out, d);
  std::vector<std::uint8_t> expected(bytes.begin(), bytes.begin() + 10);
  expected.resize(kDateRecordSize, 0);
  EXPECT_EQ(out.Data(), expected);

  // One byte short is enough to fail the whole date. The fields read before are overwritten with
  // zeros, so neither old values nor half a record remain.
  bytes.resize(kDateRecordSize - 1);
  BinaryReader shorter(bytes);
  LoadSaved(shorter, d);
  EXPECT_FALSE(shorter.Ok());
  EXPECT_EQ(d.iDay, 0);
  EXPECT_EQ(d.bMonth, 0);
  EXPECT_TRUE(d.sText.empty());
}

// Checking count times size before the loop keeps a damaged count from driving a long read. With
// 10 bytes left, 2 records of 5 just fit and 3 of 4 need 12. Counts of zero or less need nothing
// and pass.
TEST(BinaryIo, RequireRecordsFailsForACountTheRestCannotHold) {
  BinaryReader r(std::vector<std::uint8_t>(10, 0));
  EXPECT_TRUE(r.RequireRecords(0, 4));
  EXPECT_TRUE(r.RequireRecords(-3, 4));
  EXPECT_TRUE(r.RequireRecords(2, 5));
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.Position(), 0u);  // nothing is read
  EXPECT_FALSE(r.RequireRecords(3, 4));
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.Error(), kReadPastEndMessage);
  EXPECT_FALSE(r.RequireRecords(0, 4));  // a failed read stays failed
}

TEST(BinaryIo, LengthByteAboveCapacityIsClamped) {
  // The length byte claims 250 characters in a field of 3. The capacity decides how much is read,
  // and the reader goes on without an error.
  std::vector<std::uint8_t> bytes = {250, 'a', 'b', 'c'};
  BinaryReader r(bytes);
  EXPECT_EQ(r.Text(3), "abc");
  EXPECT_TRUE(r.Ok());
}

TEST(BinaryIo, ShortBufferFailsCleanlyAndStaysFailed) {
  BinaryReader r({1, 2, 3});
  EXPECT_EQ(r.I32(), 0);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.Error(), kReadPastEndMessage);
  // Three bytes were there and one would be enough, but after the failed I32 nothing more is
  // handed out.
  EXPECT_EQ(r.U8(), 0);
  EXPECT_EQ(r.Text(255), "");
}

// A list is a 16-bit count followed by records of fixed size. Two lines read into three replace
// the first two and leave "c" alone; two read into one fail before the line is touched. A negative
// count reads as an empty list.
TEST(BinaryIo, LineListsReplaceLinesAndRefuseTooMany) {
  BinaryWriter w;
  w.LineList(std::vector<std::string>{"one", "two"});
  ASSERT_EQ(w.Data().size(), 2 + 2 * kLineRecordSize);
  std::vector<std::string> lines = {"a", "b", "c"};
  BinaryReader r(w.Data());
  r.LineList(lines);
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "c"}));

  std::vector<std::string> one = {"x"};
  BinaryReader tooMany(w.Data());
  tooMany.LineList(one);
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_EQ(one, std::vector<std::string>{"x"});

  BinaryWriter negative;
  negative.I16(-5);
  BinaryReader n(negative.Data());
  n.LineList(lines);
  EXPECT_TRUE(n.Ok());
}

TEST(FileIo, AtomicWriteReplacesWholeFileAndReadsBack) {
  const ScratchFolder folder("taviro_file_io_test");
  const std::filesystem::path& dir = folder.Path();
  const std::string path = folder.PathOf("game.gam");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, {1, 2, 3, 4}, error)) << error;
  ASSERT_TRUE(WriteFileAtomically(path, {9, 8}, error)) << error;
  std::vector<std::uint8_t> data;
  ASSERT_TRUE(ReadWholeFile(path, data, error)) << error;
  EXPECT_EQ(data, (std::vector<std::uint8_t>{9, 8}));
  // One entry in the folder means that neither write left a temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

  EXPECT_FALSE(WriteFileAtomically((dir / "no/such/folder.gam").string(), {1}, error));
  EXPECT_FALSE(ReadWholeFile((dir / "missing.gam").string(), data, error));
  EXPECT_NE(error.find("missing.gam"), std::string::npos);
}

// Saving over a symbolic link writes the file it points to and keeps the
// link, through a chain of links and relative ones too; a dangling link gets
// the file it names, and a loop of links is refused.
TEST(FileIo, AtomicWriteThroughSymbolicLinksKeepsThem) {
  namespace fs = std::filesystem;
  const ScratchFolder folder("taviro_file_io_links");
  const fs::path& dir = folder.Path();
  fs::create_directories(dir / "games");
  const fs::path target = dir / "games" / "real.gam";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target.string(), {1}, error)) << error;
  // A relative link is resolved from the folder that holds it, not from the working directory.
  fs::create_symlink("games/real.gam", dir / "link.gam");          // relative
  fs::create_symlink(dir / "link.gam", dir / "link-to-link.gam");  // absolute, to a link
  for (const char* name : {"link.gam", "link-to-link.gam"}) {
    ASSERT_TRUE(WriteFileAtomically((dir / name).string(), {7, 7}, error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    std::vector<std::uint8_t> data;
    // Reading the real file, not the link, shows that the bytes went through the link.
    ASSERT_TRUE(ReadWholeFile(target.string(), data, error)) << error;
    EXPECT_EQ(data, (std::vector<std::uint8_t>{7, 7})) << name;
  }
  // Writing through the links leaves no extra file beside the target either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "games"), {}), 1);

  fs::create_symlink("games/new.gam", dir / "dangling.gam");
  ASSERT_TRUE(WriteFileAtomically((dir / "dangling.gam").string(), {5}, error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.gam"));
  EXPECT_EQ(fs::file_size(dir / "games" / "new.gam"), 1u);

  // The two links name each other, so following them would not end. The write fails with the path
  // in the error, and the link is still there.
  fs::create_symlink("loop-b.gam", dir / "loop-a.gam");
  fs::create_symlink("loop-a.gam", dir / "loop-b.gam");
  EXPECT_FALSE(WriteFileAtomically((dir / "loop-a.gam").string(), {5}, error));
  EXPECT_NE(error.find("loop-a.gam"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "loop-a.gam"));
}

}  // namespace
