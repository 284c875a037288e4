#pragma once
// Reading one field of a saved record at its byte offset, to check record
// layouts against the file format.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/binary_io.h"

inline BinaryReader ReaderAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  BinaryReader in(bytes);
  in.Skip(offset);
  return in;
}
