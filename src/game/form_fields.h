#pragma once
// Reads the number fields of an order form and keeps the first conversion
// message: an analysis shows it instead of the hint line, a button refuses the
// order with it. A button reads an empty field as 0, as the field's exit
// makes it.
#include <cstdint>
#include <string>

inline constexpr bool kEmptyAsZero = true;

class FieldReader {
 public:
  explicit FieldReader(bool emptyAsZero = false) : emptyAsZero_(emptyAsZero) {}

  std::int32_t Quantity(const std::string& text);
  double Amount(const std::string& text);
  // The eighths hint line, or the first conversion message.
  std::string Status() const;
  const std::string& Error() const { return firstError_; }

 private:
  void Keep(const std::string& error);

  bool emptyAsZero_;
  std::string firstError_;
};
