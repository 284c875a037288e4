/*
 * Reads a market description line by line and turns it into a MarketDescription or a list of
 * errors. Line sends a key to the header until the first "company" line and to the open company
 * block after that; a block is closed by the next "company" line or by the end of the text. Errors
 * are collected while reading goes on, and a single one withholds the market. The newest day has
 * to come before the first company, because company dates are measured against it.
 */
#include "market_description.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "core/binary_io.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/timer.h"
#include "description_values.h"
#include "market/company.h"
#include "market/insider.h"

namespace {

// Bounds that keep generated histories meaningful and their sums inside
// 32-bit volumes.
constexpr double kMaxPrice = 10000.0;
constexpr double kMaxVolatility = 10.0;
// In percent a year. Spread over 252 trading days, -80 is a daily drift of about -0.0032, so the
// factor 1 + drift that the price history divides by stays positive.
constexpr double kMinTrend = -80.0, kMaxTrend = 200.0;
// At 1,000,000 typical shares GeneratePriceHistory makes a day of at most about 4,125,000 (times
// 1.5 and 2.75), so some 260 trading days add up to about 1.07 billion, below the 32-bit limit of
// 2,147,483,647.
constexpr std::int64_t kMinVolume = 100, kMaxVolume = 1000000;
// Below 2,147,483,647, so that Whole can narrow an accepted count to 32 bits without loss.
constexpr std::int64_t kMaxShares = 2000000000;
// FinishMarket's message spells this number out, so change both together.
constexpr std::size_t kMaxCompanies = 1000;
// Months of history before the newest day that must stay in year 0 or later.
constexpr int kHistoryMonthsBack = 59;

// A blank text gives an empty result. The carriage return of a CRLF line end counts as space and
// is dropped too. The casts are needed because std::isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Accepts the codes from space to '~'. A tab inside a line is refused, while tabs at its ends have
// been trimmed before.
bool PlainText(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

bool ValidSymbol(const std::string& s) {
  if (s.empty() || s.size() > kSymbolLetters) return false;
  for (unsigned char c : s)
    if (!std::isupper(c) && !std::isdigit(c) && c != '.' && c != '-') return false;
  return true;
}

// An index of exactly 59 passes: going back 59 months then ends at index 0.
bool HistoryStartsInYearZero(const DateC& newest) { return newest.MonthIndex() >= kHistoryMonthsBack; }

// Holds the state of one reading. Run does not reset it, so a Parser serves for a single text.
class Parser {
 public:
  explicit Parser(const TimerC& calendar) : calendar_(calendar) {}

  DescriptionResult Run(const std::string& text) {
    int number = 0;
    std::size_t start = 0;
    // The test is <= so that text after the last newline is read too. A text ending in a newline
    // therefore counts one more, empty line, and an empty text counts as one line.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      ++number;
      Line(number, text.substr(start, end - start));
      start = end + 1;
    }
    // The last block has no "company" line after it to close it, and it must be stored before
    // FinishMarket counts the companies.
    FinishCompany();
    FinishMarket(number);
    DescriptionResult result;
    result.errors = errors_;
    if (errors_.empty()) result.market = market_;
    return result;
  }

 private:
  void Error(int line, const std::string& message) {
    errors_.push_back("line " + std::to_string(line) + ": " + message);
  }

  void Line(int number, const std::string& raw) {
    // Set before anything else, because the handlers' errors are reported with this number.
    line_ = number;
    const std::string line = Trim(raw);
    // A '#' starts a comment just at the beginning of a line; further on it is part of the value.
    if (line.empty() || line[0] == '#') return;
    if (!PlainText(line)) {
      Error(number, "only plain ASCII characters are allowed");
      return;
    }
    // The first colon splits the line, so a value may contain colons itself.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      Error(number, "expected 'key: value'");
      return;
    }
    const std::string key = Trim(line.substr(0, colon));
    const std::string value = Trim(line.substr(colon + 1));
    // Tested first, so that it also ends an open block. Header keys after this point go to
    // CompanyKey, which reports them as unknown.
    if (key == "company") {
      StartCompany(value);
    } else if (company_) {
      CompanyKey(key, value);
    } else {
      HeaderKey(key, value);
    }
  }

  // Records the key even if its value turns out wrong, so a bad value is not reported a second
  // time as a missing key. On a repeat the first value stands.
  bool FirstTime(std::set<std::string>& seen, const std::string& key) {
    if (seen.insert(key).second) return true;
    Error(line_, "'" + key + "' is given twice");
    return false;
  }

  void HeaderKey(const std::string& key, const std::string& value) {
    if (key != "market" && key != "seed" && key != "newest") {
      Error(line_, "unknown key '" + key + "' (the header knows market, seed and newest)");
      return;
    }
    if (!FirstTime(headerKeys_, key)) return;
    std::string error;
    if (key == "market") {
      if (value.size() > kLineCapacity) Error(line_, "the market's title is longer than 255 characters");
      market_.title = value;
    } else if (key == "seed") {
      const auto seed = ParseSeed(value, error);
      if (!seed) return Error(line_, error);
      market_.seed = *seed;
    } else {
      const auto date = ParseDateWithWeekday(value, error);
      if (!date) return Error(line_, error);
      if (!calendar_.IsTradingDay(*date)) return Error(line_, "the newest day must be a trading day");
      if (!HistoryStartsInYearZero(*date))
        return Error(line_, "five years of history before the newest day would reach before year 0");
      market_.newest = *date;
      // Set after the checks have passed, unlike the entry in headerKeys_, which just says that
      // the line was there.
      newestKnown_ = true;
    }
  }

  void StartCompany(const std::string& name) {
    // Must come first: it checks and stores the previous block, whose key set is cleared below.
    FinishCompany();
    if (headerKeys_.count("newest") == 0 && !reportedNoNewest_) {
      Error(line_, "the header must give the newest day before the first company");
      reportedNoNewest_ = true;
    }
    // The block is opened even when errors are found, so that the lines after it are still checked
    // as company keys.
    company_ = CompanyDescription{};
    company_->line = line_;
    // The default when the block has no "last-day".
    company_->lastDay = market_.newest;
    companyKeys_.clear();
    if (name.empty()) Error(line_, "the company has no name");
    if (name.size() > kCompanyNameCapacity) Error(line_, "the name is longer than 31 characters");
    if (!names_.insert(name).second) Error(line_, "another company is named '" + name + "'");
    company_->name = name;
  }

  // A key inside a company block; only description lines may repeat (they
  // join into one text).
  void CompanyKey(const std::string& key, const std::string& value) {
    static const std::set<std::string> kRepeatable = {"description"};
    const auto handler = CompanyHandlers().find(key);
    if (handler == CompanyHandlers().end()) {
      Error(line_, "unknown key '" + key + "'");
      return;
    }
    if (kRepeatable.count(key) == 0 && !FirstTime(companyKeys_, key)) return;
    companyKeys_.insert(key);  // repeatable keys count as given too
    std::string error;
    // The handlers are shared by all parsers and capture nothing, so they get this one as an
    // argument. A handler that returns false has put its message in error.
    if (!handler->second(*this, value, error)) Error(line_, error);
  }

  using Handler = std::function<bool(Parser&, const std::string&, std::string&)>;

  static bool Real(const std::string& value, double lo, double hi, const char* what, double& out, std::string& error) {
    const auto v = ParseReal(value, error);
    if (!v) return false;
    // Both bounds are allowed. The negated form also refuses NaN, and out is left alone on
    // failure.
    if (!(*v >= lo && *v <= hi)) {
      error = std::string(what) + " must lie between " + FloatToText(lo) + " and " + FloatToText(hi);
      return false;
    }
    out = *v;
    return true;
  }

  static bool Whole(const std::string& value, std::int64_t lo, std::int64_t hi, const char* what, std::int32_t& out,
                    std::string& error) {
    const auto v = ParseWhole(value, error);
    if (!v) return false;
    // The range is checked on the wide value before the cast; the bounds passed in must themselves
    // fit in 32 bits.
    if (*v < lo || *v > hi) {
      error = std::string(what) + " must lie between " + std::to_string(lo) + " and " + std::to_string(hi);
      return false;
    }
    out = static_cast<std::int32_t>(*v);
    return true;
  }

  // Non-negative figures in thousands.
  static bool Figures(const std::string& value, std::initializer_list<double*> outs, std::string& error) {
    const auto v = ParseReals(value, outs.size(), error);
    if (!v) return false;
    std::size_t i = 0;
    // Numbers are stored in the order of the list, so the second number of "assets" becomes
    // dOtherAssets. Zero is accepted.
    for (double* out : outs) {
      if ((*v)[i] < 0) {
        error = "statement figures cannot be negative";
        return false;
      }
      *out = (*v)[i++];
    }
    return true;
  }

  // The table of company keys, built on the first call. A new key that must be given also has to
  // be added to kRequired in FinishCompany.
  static const std::map<std::string, Handler>& CompanyHandlers() {
    static const std::map<std::string, Handler> handlers = {
        {"symbol",
         [](Parser& p, const std::string& v, std::string& e) {
           if (!ValidSymbol(v)) {
             e = "a symbol is 1 to 8 capital letters, digits, '.' or '-'";
             return false;
           }
           // Symbols are remembered for the whole text, while the set of keys starts afresh with
           // each company.
           if (!p.symbols_.insert(v).second) {
             e = "another company has the symbol '" + v + "'";
             return false;
           }
           p.company_->symbol = v;
           return true;
         }},
        {"industry",
         [](Parser& p, const std::string& v, std::string& e) {
           const auto code = ParseIndustry(v, e);
           if (code) p.company_->industry = *code;
           return code.has_value();
         }},
        {"description",
         [](Parser& p, const std::string& v, std::string& e) {
           std::string& d = p.company_->description;
           // Repeated lines are joined with one space, which counts towards the length: two lines
           // of 120 characters make 241.
           d += (d.empty() || v.empty() ? "" : " ") + v;
           if (d.size() <= kCompanyDescriptionCapacity) return true;
           e = "the description is longer than 241 characters";
           return false;
         }},
        {"flags", [](Parser& p, const std::string& v, std::string& e) { return p.Flags(v, e); }},
        {"insider",
         [](Parser& p, const std::string& v, std::string& e) {
           p.company_->insiderName = v;
           if (!v.empty() && v.size() <= kInsiderNameCapacity) return true;
           e = "the insider's name must have 1 to 30 characters";
           return false;
         }},
        {"insider-shares",
         [](Parser& p, const std::string& v, std::string& e) {
           return Whole(v, 1, kMaxShares, "the insider's shares", p.company_->insiderShares, e);
         }},
        {"price",
         [](Parser& p, const std::string& v, std::string& e) {
           if (!Real(v, 0.125, kMaxPrice, "the price", p.company_->price, e)) return false;
           // The price becomes the newest close, which must lie on an eighth: 12.3 is raised to
           // 12.375, and 12.5 stays.
           p.company_->price = RoundUpToEighth(p.company_->price);
           return true;
         }},
        {"volatility",
         [](Parser& p, const std::string& v, std::string& e) {
           return Real(v, 0.1, kMaxVolatility, "the volatility", p.company_->volatilityPercent, e);
         }},
        {"trend",
         [](Parser& p, const std::string& v, std::string& e) {
           return Real(v, kMinTrend, kMaxTrend, "the trend", p.company_->trendPercent, e);
         }},
        {"volume",
         [](Parser& p, const std::string& v, std::string& e) {
           return Whole(v, kMinVolume, kMaxVolume, "the volume", p.company_->volume, e);
         }},
        {"last-day",
         [](Parser& p, const std::string& v, std::string& e) {
           if (!p.newestKnown_) return true;
           const auto date = ParseDateBefore(v, p.market_.newest, e);
           if (!date) return false;
           if (!p.calendar_.IsTradingDay(*date)) {
             e = "the last day must be a trading day";
             return false;
           }
           // Checked again although the newest day has passed, because an earlier last day moves
           // the whole history further back.
           if (!HistoryStartsInYearZero(*date)) {
             e = "five years of history before the last day would reach before year 0";
             return false;
           }
           p.company_->lastDay = *date;
           return true;
         }},
        {"dividend",
         [](Parser& p, const std::string& v, std::string& e) {
           return Real(v, 0, kMaxPrice, "the dividend", p.company_->dividendPerShare, e);
         }},
        {"dividend-date",
         [](Parser& p, const std::string& v, std::string& e) {
           if (!p.newestKnown_) return true;
           // Unlike the last day, this date is not required to be a trading day.
           p.company_->dividendDate = ParseDateBefore(v, p.market_.newest, e);
           return p.company_->dividendDate.has_value();
         }},
        {"assets",
         [](Parser& p, const std::string& v, std::string& e) {
           FinancialInfoC& f = p.company_->statement;
           return Figures(v, {&f.dCurAssets, &f.dOtherAssets, &f.dFixedAssets}, e);
         }},
        {"liabilities",
         [](Parser& p, const std::string& v, std::string& e) {
           FinancialInfoC& f = p.company_->statement;
           return Figures(v, {&f.dCurLiabs, &f.dOtherLiabs, &f.dLongTermDebt}, e);
         }},
        {"revenues",
         [](Parser& p, const std::string& v, std::string& e) {
           FinancialInfoC& f = p.company_->statement;
           return Figures(v, {&f.dOpRevenues, &f.dNonOpRevenues}, e);
         }},
        {"expenses", [](Parser& p, const std::string& v,
                        std::string& e) { return Figures(v, {&p.company_->statement.dOpExpenses}, e); }},
        {"rates",
         [](Parser& p, const std::string& v, std::string& e) {
           FinancialInfoC& f = p.company_->statement;
           if (!Figures(v, {&f.dDebtIntRate, &f.dTaxRate}, e)) return false;
           // Figures has already refused negative rates, so the upper bound is all that is left to
           // test.
           if (f.dDebtIntRate <= 100 && f.dTaxRate <= 100) return true;
           e = "rates are percentages from 0 to 100";
           return false;
         }},
        {"shares",
         [](Parser& p, const std::string& v, std::string& e) {
           return Whole(v, 1, kMaxShares, "the shares outstanding", p.company_->statement.liSharesOut, e);
         }},
        {"previous",
         [](Parser& p, const std::string& v, std::string& e) {
           return Real(v, 10, 1000, "last year's percentage", p.company_->previousPercent, e);
         }},
    };
    return handlers;
  }

  bool Flags(const std::string& value, std::string& error) {
    CompanyDescription& c = *company_;
    // Words are applied in order to the defaults, so with both "bullish" and "bearish" the later
    // one counts. An empty value changes nothing.
    for (const std::string& word : SplitWords(value)) {
      if (word == "bullish")
        c.bullish = true;
      else if (word == "bearish")
        c.bullish = false;
      else if (word == "no-index")
        c.inIndex = false;
      else if (word == "no-average")
        c.inAverage = false;
      else if (word == "no-stock-trading")
        c.tradesStock = false;
      else if (word == "no-options")
        c.tradesOptions = false;
      else if (word == "no-dividend")
        c.paysDividend = false;
      else if (word == "defunct")
        c.defunct = true;
      else {
        error = "unknown flag '" + word +
                "' (known: bullish, bearish, no-index, no-average, no-stock-trading, no-options, "
                "no-dividend, defunct)";
        return false;
      }
    }
    return true;
  }

  void FinishCompany() {
    if (!company_) return;
    // The keys without a usable default. Flags, last-day, dividend, dividend-date, rates and
    // previous may be left out and keep their initial values.
    static const char* const kRequired[] = {"symbol",      "industry",   "description", "insider", "insider-shares",
                                            "price",       "volatility", "trend",       "volume",  "assets",
                                            "liabilities", "revenues",   "expenses",    "shares"};
    for (const char* key : kRequired)
      if (companyKeys_.count(key) == 0) Error(company_->line, "company '" + company_->name + "' has no '" + key + "'");
    // Stored even with errors, so that FinishMarket counts the blocks that were written and does
    // not also complain of too few companies.
    market_.companies.push_back(*company_);
    company_.reset();
  }

  void FinishMarket(int lastLine) {
    if (headerKeys_.count("seed") == 0) Error(lastLine, "the header has no 'seed'");
    // StartCompany may have reported the missing day already; the flag keeps it from appearing
    // twice.
    if (headerKeys_.count("newest") == 0 && !reportedNoNewest_) Error(lastLine, "the header has no 'newest'");
    if (market_.companies.size() < 2)
      Error(lastLine, "a market needs at least two companies (the second one's newest day starts the game)");
    if (market_.companies.size() > kMaxCompanies) Error(lastLine, "a market holds at most 1000 companies");
  }

  const TimerC& calendar_;
  MarketDescription market_;
  // Empty while the header is read; Line uses this to decide where a key belongs.
  std::optional<CompanyDescription> company_;
  std::set<std::string> headerKeys_, companyKeys_, names_, symbols_;
  std::vector<std::string> errors_;
  int line_ = 0;
  bool reportedNoNewest_ = false;
  // Dates are counted back from the newest day; without it they are not
  // checked, its own error having been reported.
  bool newestKnown_ = false;
};

}  // namespace

DescriptionResult ParseMarketDescription(const std::string& text, const TimerC& calendar) {
  return Parser(calendar).Run(text);
}
