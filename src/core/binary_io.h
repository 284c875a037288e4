#pragma once
// Little-endian record reading and writing on in-memory buffers. Files are
// read whole into a buffer and written whole from one (file_io.h). The reads
// and writes of single fields are inline: a game is some 100,000 of them.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Size of one line of a line list: a length byte and 255 character bytes.
inline constexpr std::size_t kLineRecordSize = 256;
inline constexpr std::size_t kLineCapacity = 255;

// Cuts a text to at most n bytes.
std::string CutText(const std::string& text, std::size_t n);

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
  std::int16_t I16() { return Field<std::int16_t>(); }
  std::uint16_t U16() { return Field<std::uint16_t>(); }
  std::int32_t I32() { return Field<std::int32_t>(); }
  double F64() { return std::bit_cast<double>(Field<std::uint64_t>()); }
  // A text of capacity n stored in n + 1 bytes; a length byte above n is
  // taken as n.
  std::string Text(std::size_t capacity);
  // The same text where it lies in the bytes read, valid while they are.
  std::string_view TextView(std::size_t capacity);
  // A line list: a 16-bit count, then that many 256-byte lines, each replacing
  // the line at its position. A count above lines.size() fails the read.
  // Lines: a std::vector<std::string> or a LineRing.
  template <class Lines>
  void LineList(Lines& lines);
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

  // The next n bytes whole, for a record of fixed size read in one step
  // (RecordReader); once the read has failed, or when fewer are left (which
  // fails it), n zeros, as every field read after a failure gives.
  const std::uint8_t* Record(std::size_t n) {
    const std::uint8_t* p = Take(n);
    return p ? p : Zeros(n);
  }

 private:
  // The next n bytes, or nothing once the read has failed or would run past
  // the end (which fails it).
  const std::uint8_t* Take(std::size_t n);
  // n zeros.
  const std::uint8_t* Zeros(std::size_t n);
  // A whole integer field; 0 when the read fails.
  template <class T>
  T Field();

  std::vector<std::uint8_t> owned_;
  // What Record hands out once the read has failed.
  std::vector<std::uint8_t> zeros_;
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::string error_;
};

class BinaryWriter {
 public:
  // Makes room for that many bytes in all, so that a writer that knows its
  // size grows its buffer once.
  void Reserve(std::size_t n);

  void U8(std::uint8_t v) { *Extend(1) = v; }
  void I16(std::int16_t v) { Field(v); }
  void U16(std::uint16_t v) { Field(v); }
  void I32(std::int32_t v) { Field(v); }
  void F64(double v) { Field(std::bit_cast<std::uint64_t>(v)); }
  // Writes a text of capacity n as n + 1 bytes: the length, the text, zeros.
  void Text(std::string_view text, std::size_t capacity);
  // Lines: a std::vector<std::string> or a LineRing.
  template <class Lines>
  void LineList(const Lines& lines);

  // The next n bytes, zeros, for a record of fixed size written in one step
  // (RecordWriter).
  std::uint8_t* Record(std::size_t n) { return Extend(n); }

  // The bytes written so far.
  const std::vector<std::uint8_t>& Data() const;
  std::vector<std::uint8_t> TakeData();

 private:
  // The next n bytes of the buffer, zeros until written. The buffer grows in
  // large steps, zero-filled once, past the bytes written so far; so a text
  // finds its padding already there.
  std::uint8_t* Extend(std::size_t n);
  // Appends a whole integer field, little-endian: on a little-endian machine
  // the value's own bytes in one step.
  template <class T>
  void Field(T v);

  // Holds the written bytes and, past them, zeros; trimmed to the written
  // bytes whenever they are handed out.
  mutable std::vector<std::uint8_t> data_;
  std::size_t size_ = 0;
};

namespace binary_io_detail {

// Little-endian bytes of an integer: on a little-endian machine its own.
template <class T>
T Decode(const std::uint8_t* p) {
  T v;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, sizeof(T));
  } else {
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) u = static_cast<decltype(u)>((u << 8) | p[i]);
    v = static_cast<T>(u);
  }
  return v;
}

template <class T>
void Encode(T v, std::uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, sizeof(T));
  } else {
    const auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
  }
}

}  // namespace binary_io_detail

// The fields of one record of fixed size, in the bytes BinaryReader::Record
// handed out: one bounds check for the record instead of one a field.
class RecordReader {
 public:
  explicit RecordReader(const std::uint8_t* bytes) : p_(bytes) {}

  std::uint8_t U8() { return *p_++; }
  std::int16_t I16() { return Next<std::int16_t>(); }
  std::uint16_t U16() { return Next<std::uint16_t>(); }
  std::int32_t I32() { return Next<std::int32_t>(); }
  double F64() { return std::bit_cast<double>(Next<std::uint64_t>()); }
  // A text of capacity n in n + 1 bytes, as BinaryReader::TextView reads it;
  // all n characters lie at its data(), those past its length too.
  std::string_view TextView(std::size_t capacity) {
    const std::size_t length = p_[0] < capacity ? p_[0] : capacity;
    const std::string_view text(reinterpret_cast<const char*>(p_ + 1), length);
    p_ += capacity + 1;
    return text;
  }

 private:
  template <class T>
  T Next() {
    const T v = binary_io_detail::Decode<T>(p_);
    p_ += sizeof(T);
    return v;
  }

  const std::uint8_t* p_;
};

// The same for writing, in the zeros BinaryWriter::Record handed out.
class RecordWriter {
 public:
  explicit RecordWriter(std::uint8_t* bytes) : p_(bytes) {}

  void U8(std::uint8_t v) { *p_++ = v; }
  void I16(std::int16_t v) { Next(v); }
  void U16(std::uint16_t v) { Next(v); }
  void I32(std::int32_t v) { Next(v); }
  void F64(double v) { Next(std::bit_cast<std::uint64_t>(v)); }
  // A text of capacity n as n + 1 bytes, as BinaryWriter::Text writes it;
  // the zeros after it are there already.
  void Text(std::string_view text, std::size_t capacity) {
    const std::size_t length = text.size() < capacity ? text.size() : capacity;
    p_[0] = static_cast<std::uint8_t>(length);
    if (length > 0) std::memcpy(p_ + 1, text.data(), length);
    p_ += capacity + 1;
  }
  // A text of capacity N whose characters past its length are zeros already:
  // its length, then the N characters in one step.
  template <std::size_t N>
  void PaddedText(std::size_t length, const std::array<char, N>& chars) {
    p_[0] = static_cast<std::uint8_t>(length);
    std::memcpy(p_ + 1, chars.data(), N);
    p_ += N + 1;
  }

 private:
  template <class T>
  void Next(T v) {
    binary_io_detail::Encode(v, p_);
    p_ += sizeof(T);
  }

  std::uint8_t* p_;
};

inline const std::uint8_t* BinaryReader::Take(std::size_t n) {
  if (error_.empty() && n <= size_ - pos_) {
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  Require(n);
  return nullptr;
}

inline std::uint8_t BinaryReader::U8() {
  const std::uint8_t* p = Take(1);
  return p ? p[0] : 0;
}

inline std::string_view BinaryReader::TextView(std::size_t capacity) {
  const std::uint8_t* p = Take(capacity + 1);
  if (!p) return {};
  const std::size_t length = p[0] < capacity ? p[0] : capacity;
  return std::string_view(reinterpret_cast<const char*>(p + 1), length);
}

template <class T>
T BinaryReader::Field() {
  const std::uint8_t* p = Take(sizeof(T));
  return p ? binary_io_detail::Decode<T>(p) : T{0};
}

inline std::uint8_t* BinaryWriter::Extend(std::size_t n) {
  if (n > data_.size() - size_) Reserve(size_ + n);
  std::uint8_t* p = data_.data() + size_;
  size_ += n;
  return p;
}

template <class T>
void BinaryWriter::Field(T v) {
  binary_io_detail::Encode(v, Extend(sizeof(T)));
}

inline void BinaryWriter::Text(std::string_view text, std::size_t capacity) {
  const std::size_t length = text.size() < capacity ? text.size() : capacity;
  std::uint8_t* p = Extend(capacity + 1);
  p[0] = static_cast<std::uint8_t>(length);
  if (length > 0) std::memcpy(p + 1, text.data(), length);
}

// The messages of a failed read, worded as the platform's I/O errors.
inline constexpr const char* kReadPastEndMessage = "Read beyond end of file";
std::string ListIndexMessage(int index);

template <class Lines>
void BinaryReader::LineList(Lines& lines) {
  const int count = I16();
  if (!Ok() || count <= 0) return;
  if (static_cast<std::size_t>(count) > lines.size()) {
    Fail(ListIndexMessage(static_cast<int>(lines.size())));
    return;
  }
  for (int i = 0; i < count && Ok(); ++i) {
    std::string line = Text(kLineCapacity);
    if (Ok()) lines[static_cast<std::size_t>(i)] = std::move(line);
  }
}

template <class Lines>
void BinaryWriter::LineList(const Lines& lines) {
  I16(static_cast<std::int16_t>(lines.size()));
  for (const std::string& line : lines) Text(line, kLineCapacity);
}
