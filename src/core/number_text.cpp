#include "core/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kSignificantDigits = 15;

// The significant digits of a magnitude rounded to 15 places, trailing
// zeros dropped, and the decimal exponent of the first digit.
struct Digits {
  char digit[kSignificantDigits + 8];
  int count = 0;
  int exponent = 0;
};

// Reads the digits and exponent of a text in scientific form, "d.ddde+xx".
// Returns false when it holds more than 15 significant digits.
bool ReadScientific(const char* begin, const char* end, Digits& d) {
  d.count = 0;
  const char* at = begin;
  for (; at < end && *at != 'e'; ++at) {
    if (*at == '.') continue;
    if (d.count == kSignificantDigits) return false;
    d.digit[d.count++] = *at;
  }
  ++at;  // past the 'e'
  const bool negative = *at == '-';
  ++at;  // past the exponent's sign
  d.exponent = 0;
  for (; at < end; ++at) d.exponent = d.exponent * 10 + (*at - '0');
  if (negative) d.exponent = -d.exponent;
  while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
  return true;
}

Digits DigitsOf(double magnitude) {
  char buffer[64];
  Digits d;
  // The shortest text that reads back as a normal value is, when it needs
  // no more than 15 digits, also the value rounded to 15 digits: it lies
  // within half a unit of the value's last binary place, far less than half
  // a step of the 15th decimal place. Longer ones, and the values below the
  // normal range, whose binary places are fewer, need the slower rounding.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  if (magnitude >= std::numeric_limits<double>::min() && ReadScientific(buffer, result.ptr, d)) return d;
  result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  ReadScientific(buffer, result.ptr, d);
  return d;
}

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

DecimalDigits DecimalDigitsOf(double value) {
  const Digits d = DigitsOf(std::fabs(value));
  DecimalDigits decimal;
  decimal.negative = value < 0;
  decimal.digits.assign(d.digit, static_cast<std::size_t>(d.count));
  decimal.exponent = d.exponent;
  return decimal;
}

std::string FloatToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const Digits d = DigitsOf(std::fabs(value));
  // Sign, up to 15 digits, a point and 5 leading zeros or an exponent.
  char text[48];
  char* at = text;
  if (value < 0) *at++ = '-';
  const auto digits = [&](int from, int to) {
    for (int i = from; i < to; ++i) *at++ = d.digit[i];
  };
  if (d.exponent < -5 || d.exponent >= kSignificantDigits) {
    digits(0, 1);
    if (d.count > 1) {
      *at++ = '.';
      digits(1, d.count);
    }
    *at++ = 'E';
    at = std::to_chars(at, text + sizeof text, d.exponent).ptr;
  } else if (d.exponent < 0) {
    *at++ = '0';
    *at++ = '.';
    for (int i = 0; i < -d.exponent - 1; ++i) *at++ = '0';
    digits(0, d.count);
  } else {
    const int integerDigits = d.exponent + 1;
    if (d.count <= integerDigits) {
      digits(0, d.count);
      for (int i = d.count; i < integerDigits; ++i) *at++ = '0';
    } else {
      digits(0, integerDigits);
      *at++ = '.';
      digits(integerDigits, d.count);
    }
  }
  return std::string(text, at);
}

std::string DisplayNumberText(double value) {
  constexpr double kThousandths = 1000.0;
  constexpr double kRelativeResidue = 1e-9;
  if (!std::isfinite(value)) return FloatToText(value);
  const double nearest = std::round(value * kThousandths) / kThousandths;
  if (std::isfinite(nearest) && std::fabs(value - nearest) <= kRelativeResidue * std::fabs(value)) {
    return FloatToText(nearest);
  }
  return FloatToText(value);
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
    if (result.ec == std::errc() && result.ptr == core.c_str() + core.size() && std::isfinite(value)) return value;
  }
  if (error) *error = "'" + text + "' is not a valid floating point value";
  return std::nullopt;
}

std::string IntToText(long long value) { return std::to_string(value); }

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return FloatToText(value);
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return FloatToText(value);
  std::string text(buffer, result.ptr);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
