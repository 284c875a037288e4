#pragma once
// The number fields of the order forms: how their texts read as numbers, and
// the hint line the forms show in their status bars.
#include <cstdint>
#include <string>

inline constexpr const char* kEighthsHint = "1/8 = .125     3/8 = .375     5/8 = .625     7/8 = .875";

// Field texts read as numbers. A text that is no number reads 0 and, when
// error is given, sets it to the conversion message.
std::int32_t QuantityFromText(const std::string& text, std::string* error = nullptr);
double AmountFromText(const std::string& text, std::string* error = nullptr);

// Reads the fields of a form and keeps the first conversion message: an
// analysis shows it instead of the hint line, a button refuses the order with
// it. A button reads an empty field as 0, as the field's exit makes it.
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
