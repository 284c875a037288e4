#include "core/binary_io.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

std::string CutText(const std::string& text, std::size_t n) {
  return text.size() <= n ? text : text.substr(0, n);
}

bool SameSavedReal(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameSavedText(const std::string& a, const std::string& b, std::size_t capacity) {
  return std::string_view(a).substr(0, capacity) == std::string_view(b).substr(0, capacity);
}

std::string ListIndexMessage(int index) {
  return "List index out of bounds (" + std::to_string(index) + ")";
}

BinaryReader::BinaryReader(std::vector<std::uint8_t>&& data)
    : owned_(std::move(data)), data_(owned_.data()), size_(owned_.size()) {}

BinaryReader::BinaryReader(const std::vector<std::uint8_t>& data) : data_(data.data()), size_(data.size()) {}

void BinaryReader::Fail(const std::string& message) {
  if (error_.empty()) error_ = message.empty() ? std::string(kReadPastEndMessage) : message;
  pos_ = size_;
}

bool BinaryReader::Require(std::size_t n) {
  if (!Ok()) return false;
  if (Remaining() < n) {
    Fail(kReadPastEndMessage);
    return false;
  }
  return true;
}

bool BinaryReader::RequireRecords(int count, std::size_t recordSize) {
  if (!Ok()) return false;
  if (count <= 0) return true;
  // Divided rather than multiplied, so that no count can overflow the size.
  if (Remaining() / recordSize < static_cast<std::size_t>(count)) {
    Fail(kReadPastEndMessage);
    return false;
  }
  return true;
}

const std::uint8_t* BinaryReader::Take(std::size_t n) {
  if (!Require(n)) return nullptr;
  const std::uint8_t* p = data_ + pos_;
  pos_ += n;
  return p;
}

std::uint8_t BinaryReader::U8() {
  const std::uint8_t* p = Take(1);
  return p ? p[0] : 0;
}

std::uint16_t BinaryReader::U16() {
  const std::uint8_t* p = Take(2);
  return p ? static_cast<std::uint16_t>(p[0] | (p[1] << 8)) : 0;
}

std::int16_t BinaryReader::I16() { return static_cast<std::int16_t>(U16()); }

std::int32_t BinaryReader::I32() {
  const std::uint8_t* p = Take(4);
  if (!p) return 0;
  const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[2]) << 16) |
                          (static_cast<std::uint32_t>(p[3]) << 24);
  return static_cast<std::int32_t>(v);
}

double BinaryReader::F64() {
  const std::uint8_t* p = Take(8);
  if (!p) return 0.0;
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return std::bit_cast<double>(v);
}

std::string BinaryReader::Text(std::size_t capacity) {
  const std::uint8_t* p = Take(capacity + 1);
  if (!p) return {};
  std::size_t length = p[0];
  if (length > capacity) length = capacity;
  return std::string(reinterpret_cast<const char*>(p + 1), length);
}

void BinaryReader::LineList(std::vector<std::string>& lines) {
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

void BinaryReader::Skip(std::size_t n) { Take(n); }

template <class T>
void BinaryWriter::Field(T v) {
  std::uint8_t bytes[sizeof(T)];
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(bytes, &v, sizeof(T));
  } else {
    using Unsigned = std::make_unsigned_t<T>;
    const auto u = static_cast<Unsigned>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
  }
  data_.insert(data_.end(), bytes, bytes + sizeof(T));
}

void BinaryWriter::U8(std::uint8_t v) { data_.push_back(v); }

void BinaryWriter::U16(std::uint16_t v) { Field(v); }

void BinaryWriter::I16(std::int16_t v) { Field(v); }

void BinaryWriter::I32(std::int32_t v) { Field(v); }

void BinaryWriter::F64(double v) { Field(std::bit_cast<std::uint64_t>(v)); }

void BinaryWriter::Text(const std::string& text, std::size_t capacity) {
  const std::size_t length = text.size() < capacity ? text.size() : capacity;
  // One step for the whole field: the length byte, the text, zeros to the capacity.
  const std::size_t at = data_.size();
  data_.resize(at + capacity + 1);
  data_[at] = static_cast<std::uint8_t>(length);
  std::memcpy(data_.data() + at + 1, text.data(), length);
}

void BinaryWriter::LineList(const std::vector<std::string>& lines) {
  I16(static_cast<std::int16_t>(lines.size()));
  for (const std::string& line : lines) Text(line, kLineCapacity);
}
