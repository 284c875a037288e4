#pragma once
// Little-endian record reading and writing on in-memory buffers. Files are
// read whole into a buffer and written whole from one (file_io.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Size of one line of a line list: a length byte and 255 character bytes.
inline constexpr std::size_t kLineRecordSize = 256;
inline constexpr std::size_t kLineCapacity = 255;

// Cuts a text to at most n bytes.
std::string CutText(const std::string& text, std::size_t n);

// Whether two values are written as the same bytes: reals bit for bit, texts
// as cut to their capacity. Lets a record tell that it changed without
// writing itself out.
bool SameSavedReal(double a, double b);
bool SameSavedText(const std::string& a, const std::string& b, std::size_t capacity);

class BinaryReader {
 public:
  // Reads bytes it keeps.
  explicit BinaryReader(std::vector<std::uint8_t>&& data);
  // Reads bytes the caller keeps, unchanged, for as long as the reader reads:
  // a whole file need not be copied to be parsed.
  explicit BinaryReader(const std::vector<std::uint8_t>& data);
  // A move keeps the kept bytes where they are; a copy would not.
  BinaryReader(BinaryReader&&) = default;
  BinaryReader& operator=(BinaryReader&&) = default;
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  std::uint8_t U8();
  std::int16_t I16();
  std::uint16_t U16();
  std::int32_t I32();
  double F64();
  // A text of capacity n stored in n + 1 bytes; a length byte above n is
  // taken as n.
  std::string Text(std::size_t capacity);
  // A line list: a 16-bit count, then that many 256-byte lines, each replacing
  // the line at its position. A count above lines.size() fails the read.
  void LineList(std::vector<std::string>& lines);
  void Skip(std::size_t n);

  // False once any read failed; every later read then returns zeros.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Marks the read as failed with the given message (the first one stays).
  void Fail(const std::string& message);
  // True when at least n more bytes can be read; fails the read otherwise.
  bool Require(std::size_t n);
  // The same for a list of `count` records of `recordSize` bytes each; a
  // count of 0 or less needs nothing. Lets a list whose count the file cannot
  // hold fail before any record is built.
  bool RequireRecords(int count, std::size_t recordSize);

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return size_ - pos_; }

 private:
  const std::uint8_t* Take(std::size_t n);

  std::vector<std::uint8_t> owned_;
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::string error_;
};

class BinaryWriter {
 public:
  // Makes room for that many bytes in all, so that a writer that knows its
  // size grows its buffer once.
  void Reserve(std::size_t n) { data_.reserve(n); }

  void U8(std::uint8_t v);
  void I16(std::int16_t v);
  void U16(std::uint16_t v);
  void I32(std::int32_t v);
  void F64(double v);
  // Writes a text of capacity n as n + 1 bytes: the length, the text, zeros.
  void Text(const std::string& text, std::size_t capacity);
  void LineList(const std::vector<std::string>& lines);

  const std::vector<std::uint8_t>& Data() const { return data_; }
  std::vector<std::uint8_t> TakeData() { return std::move(data_); }

 private:
  // Appends a whole integer field, little-endian: on a little-endian machine
  // the value's own bytes in one step.
  template <class T>
  void Field(T v);

  std::vector<std::uint8_t> data_;
};

// The messages of a failed read, worded as the platform's I/O errors.
inline constexpr const char* kReadPastEndMessage = "Read beyond end of file";
std::string ListIndexMessage(int index);
