/*
 * Holds the less frequent steps of the buffer reader and writer. The reader's error text doubles
 * as its state: once set, checks fail and reads yield zeros, so a caller may read on and test Ok
 * at the end. The writer keeps spare zeros past size_ and trims them before handing bytes out.
 */
#include "core/binary_io.h"

std::string CutText(const std::string& text, std::size_t n) { return text.size() <= n ? text : text.substr(0, n); }

std::string ListIndexMessage(int index) { return "List index out of bounds (" + std::to_string(index) + ")"; }

// owned_ is declared before data_ and size_, so it is filled before they are taken from it;
// reordering the members would break this.
BinaryReader::BinaryReader(std::vector<std::uint8_t>&& data)
    : owned_(std::move(data)), data_(owned_.data()), size_(owned_.size()) {}

BinaryReader::BinaryReader(const std::vector<std::uint8_t>& data) : data_(data.data()), size_(data.size()) {}

void BinaryReader::Fail(const std::string& message) {
  // An empty message is replaced, because Ok takes an empty error_ for success.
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

std::string BinaryReader::Text(std::size_t capacity) { return std::string(TextView(capacity)); }

void BinaryReader::Skip(std::size_t n) { Take(n); }

const std::uint8_t* BinaryReader::Zeros(std::size_t n) {
  if (zeros_.size() < n) zeros_.resize(n);
  return zeros_.data();
}

void BinaryWriter::Reserve(std::size_t n) {
  if (n <= data_.size()) return;
  // At least doubled, so that a writer that did not reserve grows in few steps.
  data_.resize(n > 2 * data_.size() ? n : 2 * data_.size());
}

const std::vector<std::uint8_t>& BinaryWriter::Data() const {
  // Drops the spare room; a later write grows the buffer again with fresh zeros, which text
  // padding relies on.
  data_.resize(size_);
  return data_;
}

std::vector<std::uint8_t> BinaryWriter::TakeData() {
  data_.resize(size_);
  std::vector<std::uint8_t> bytes = std::move(data_);
  data_.clear();
  size_ = 0;
  return bytes;
}
