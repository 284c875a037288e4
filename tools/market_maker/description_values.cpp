/*
 * Turns the words of a market description into checked values. The parsers build on each other:
 * lists are split into words first, seeds and codes go through the whole-number parser, and both
 * full date forms share the day, month and year parser, differing in where the weekday comes from.
 * A failure comes back as an empty optional with the reason in the caller's error text, which is
 * meaningful only then.
 */
#include "description_values.h"

#include <array>
#include <cctype>
#include <charconv>

#include "core/number_text.h"
#include "market/company.h"

namespace {

// The industries end where the name table does.
bool KnownIndustry(int code) { return CompanyC::IndustryName(code) != "Unknown"; }

// The position gives the month number, so the order matters: "mar" is third and yields 3. Entries
// must be lower case, because IndexOf lowers only the word it looks up.
constexpr std::array<const char*, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                     "jul", "aug", "sep", "oct", "nov", "dec"};
// Counted from sun as 1 to sat as 7, which leaves 0 free to mean no weekday.
constexpr std::array<const char*, 7> kWeekdayNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
// Dates further back are surely typing errors, and counting the weekday back
// to them would take long.
constexpr int kMaxYearsBack = 20;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Position + 1 of the word in the table, 0 when it is not there.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& table, const std::string& word) {
  const std::string lower = Lower(word);
  for (std::size_t i = 0; i < N; ++i)
    if (lower == table[i]) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

// A run of separators counts as one, so "1, 2" gives two words and no empty one between them;
// blank text gives an empty list.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::optional<double> ParseReal(const std::string& text, std::string& error) {
  const auto value = TextToFloat(text);
  if (!value) error = "'" + text + "' is not a number";
  return value;
}

std::optional<std::int64_t> ParseWhole(const std::string& text, std::string& error) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character that does not fit, so the end is compared as
  // well: "12x" is refused, as are a leading plus or blank. A number too large for 64 bits is
  // caught by the error code.
  if (text.empty() || result.ec != std::errc() || result.ptr != end) {
    error = "'" + text + "' is not a whole number";
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint32_t> ParseSeed(const std::string& text, std::string& error) {
  const auto value = ParseWhole(text, error);
  if (value && *value >= 0 && *value <= 0xffffffffLL) return static_cast<std::uint32_t>(*value);
  // Replaces the text ParseWhole may have set, so that a word and a number out of range get the
  // same message.
  error = "the seed must be a whole number from 0 to 4294967295";
  return std::nullopt;
}

std::optional<std::vector<double>> ParseReals(const std::string& text, std::size_t count, std::string& error) {
  const std::vector<std::string> words = SplitWords(text);
  if (words.size() != count) {
    error = "expected " + std::to_string(count) + " numbers, found " + std::to_string(words.size());
    return std::nullopt;
  }
  std::vector<double> values;
  for (const std::string& w : words) {
    const auto v = ParseReal(w, error);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

std::optional<DateC> ParseDayMonthYear(const std::vector<std::string>& words, std::string& error) {
  if (words.size() != 3) {
    error = "a date is written as day, month and year, e.g. 14 Mar 5";
    return std::nullopt;
  }
  const auto day = ParseWhole(words[0], error);
  if (!day) return std::nullopt;
  const int month = IndexOf(kMonthNames, words[1]);
  if (month == 0) {
    error = "'" + words[1] + "' is not a month (Jan .. Dec)";
    return std::nullopt;
  }
  const auto year = ParseWhole(words[2], error);
  if (!year) return std::nullopt;
  if (*year < 0 || *year > 9999) {
    error = "the year must lie between 0 and 9999";
    return std::nullopt;
  }
  // The month's length is asked without the year, so a given day and month are accepted or refused
  // alike in every year.
  if (*day < 1 || *day > DaysInMonth(month)) {
    error = words[1] + " has no day " + words[0];
    return std::nullopt;
  }
  DateC date(static_cast<int>(*day), month, static_cast<int>(*year), 1);
  date.bDayOfWeek = 0;
  return date;
}

std::optional<DateC> ParseDateWithWeekday(const std::string& text, std::string& error) {
  std::vector<std::string> words = SplitWords(text);
  // Empty text is caught before words[0] is read and gets the same message as a wrong first word.
  const int weekday = words.empty() ? 0 : IndexOf(kWeekdayNames, words[0]);
  if (weekday == 0) {
    error = "the date must start with its weekday, e.g. Fri 14 Mar 5";
    return std::nullopt;
  }
  words.erase(words.begin());
  auto date = ParseDayMonthYear(words, error);
  if (!date) return std::nullopt;
  // The weekday is taken as written; whether it fits the day is not checked here.
  date->bDayOfWeek = static_cast<std::uint8_t>(weekday);
  date->RefreshText();
  return date;
}

std::optional<DateC> ParseDateBefore(const std::string& text, const DateC& newest, std::string& error) {
  auto date = ParseDayMonthYear(SplitWords(text), error);
  if (!date) return std::nullopt;
  if (date->IsLaterThan(newest)) {
    error = "the date lies after the market's newest day";
    return std::nullopt;
  }
  // Only the year numbers are compared: with a newest day in year 25, any day of year 5 passes and
  // year 4 is refused.
  if (newest.iYear - date->iYear > kMaxYearsBack) {
    error = "the date lies more than " + std::to_string(kMaxYearsBack) + " years before the market's newest day";
    return std::nullopt;
  }
  // Stepping back from a day whose weekday is known gives the weekday of the wanted one. The loop
  // ends only on meeting that day, so the check against later dates must come first; the year
  // limit keeps the number of steps small.
  DateC back = newest;
  while (!back.SameDay(*date)) back.PreviousDay();
  return back;
}

std::optional<std::uint8_t> ParseIndustry(const std::string& text, std::string& error) {
  // A name fails the number parse first, so that message is kept apart and the caller's error
  // stays untouched when the name is then found.
  std::string message;
  if (const auto code = ParseWhole(text, message)) {
    // The range is tested before the narrowing cast, which would turn 256 into 0.
    if (*code >= 0 && *code < 256 && KnownIndustry(static_cast<int>(*code))) return static_cast<std::uint8_t>(*code);
    error = "there is no industry with the code " + text;
    return std::nullopt;
  }
  const std::string lower = Lower(text);
  // The search ends at the first code without a name, so names are found only while the codes run
  // from 0 without a gap.
  for (int code = 0; KnownIndustry(code); ++code)
    if (Lower(CompanyC::IndustryName(code)) == lower) return static_cast<std::uint8_t>(code);
  error = "'" + text + "' is not an industry";
  return std::nullopt;
}
