#include "core/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Sign, digits with at most one point and at least one digit, an optional
// exponent with its own sign and digits.
bool WellFormed(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  int digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

// Digits of |value| rounded to 15 significant places, trailing zeros dropped,
// with the decimal exponent of the first digit.
DecimalDigits DecimalDigitsOf(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string text(buffer, result.ptr);
  const auto e = text.find('e');
  DecimalDigits d;
  d.negative = value < 0;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.exponent = std::atoi(text.c_str() + e + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string FloatToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const DecimalDigits decimal = DecimalDigitsOf(value);
  const std::string& digits = decimal.digits;
  const int exponent = decimal.exponent;
  std::string out = value < 0 ? "-" : "";
  if (exponent < -5 || exponent >= kSignificantDigits) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
    return out;
  }
  if (exponent < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    return out;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= integerDigits) {
    out += digits + std::string(integerDigits - digits.size(), '0');
  } else {
    out += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
  }
  return out;
}

std::optional<double> TextToFloat(const std::string& text, std::string* error) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  std::string core = text.substr(first, last - first);
  if (WellFormed(core)) {
    const char* begin = core.c_str();
    if (*begin == '+') ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, core.c_str() + core.size(), value);
    if (result.ec == std::errc() && result.ptr == core.c_str() + core.size() && std::isfinite(value))
      return value;
  }
  if (error) *error = "'" + text + "' is not a valid floating point value";
  return std::nullopt;
}

std::string IntToText(long long value) { return std::to_string(value); }

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return FloatToText(value);
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return FloatToText(value);
  std::string text(buffer, result.ptr);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
