/*
 * Builds a company file from a text description in memory, then lets the command line read the one
 * and write the other. MakeMarket parses, builds each company, checks the whole market and only
 * then makes the bytes, stopping after the first stage that reports errors. RunMakeMarket treats
 * an empty error list as success and touches the output path only after that.
 */
#include "make_market_command.h"

#include <ostream>

#include "company_builder.h"
#include "core/file_io.h"
#include "core/game_context.h"
#include "core/timer.h"
#include "description_values.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"
#include "market_checks.h"
#include "market_description.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool make-market DESCRIPTION OUTPUT.cos [--seed N]\n"
    "\n"
    "Reads a market description (see data/MARKET_FORMAT.md) and writes the company\n"
    "file a new game starts from. The same description and seed always give the\n"
    "same file, byte for byte; --seed N replaces the description's seed. On any\n"
    "error in the description nothing is written.\n";

}  // namespace

MadeMarket MakeMarket(const std::string& text, std::optional<std::uint32_t> seed) {
  MadeMarket made;
  // The calendar of a new game decides which days are trading days.
  QuietHost host;
  // Host, context and calendar are declared before the companies built with them, so they are also
  // destroyed after them.
  GameContext context(host);
  const TimerC calendar(context);

  DescriptionResult parsed = ParseMarketDescription(text, calendar);
  if (!parsed.market) {
    made.errors = parsed.errors;
    return made;
  }
  const MarketDescription& market = *parsed.market;
  CompanyList companies;
  for (const CompanyDescription& d : market.companies) {
    // A seed from the command line wins over the description's. A company that fails does not end
    // the loop, so one run reports the errors of all of them.
    BuiltCompany built = BuildCompany(d, seed.value_or(market.seed), calendar, context);
    if (built.company)
      companies.push_back(std::move(built.company));
    else
      made.errors.push_back(built.error);
  }
  // The market checks run only on a full list; past this point no company has been left out.
  if (!made.errors.empty()) return made;
  made.errors = MarketProblems(companies, calendar);
  if (!made.errors.empty()) return made;
  std::string error;
  if (!CompanyFileBytes(companies, market.title, made.bytes, error)) {
    made.errors.push_back(error);
    return made;
  }
  made.companyCount = static_cast<int>(companies.size());
  return made;
}

int RunMakeMarket(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> paths;
  std::optional<std::uint32_t> seed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      out << kHelp;
      return 0;
    }
    if (args[i] == "--seed") {
      std::string error;
      // --seed as the last argument has no value and fails like a bad one. The parser's own text
      // is dropped for the message below, and a repeated --seed replaces the earlier one.
      seed = i + 1 < args.size() ? ParseSeed(args[i + 1], error) : std::nullopt;
      if (!seed) {
        err << "make-market: --seed needs a whole number from 0 to 4294967295\n";
        return 2;
      }
      ++i;
    } else {
      paths.push_back(args[i]);
    }
  }
  // Any argument that is not a known option counts as a path, so a mistyped option usually ends
  // here. Wrong usage returns 2; failures in reading, making or writing return 1.
  if (paths.size() != 2) {
    err << kHelp;
    return 2;
  }
  const std::string& descriptionPath = paths[0];
  const std::string& outputPath = paths[1];

  std::vector<std::uint8_t> raw;
  std::string error;
  if (!ReadWholeFile(descriptionPath, raw, error)) {
    err << "make-market: " << error << "\n";
    return 1;
  }
  const MadeMarket made = MakeMarket(std::string(raw.begin(), raw.end()), seed);
  if (!made.errors.empty()) {
    // The errors carry no file name of their own, so the description's path is put before each.
    for (const std::string& e : made.errors) err << descriptionPath << ": " << e << "\n";
    err << "make-market: nothing written\n";
    return 1;
  }
  if (!WriteFileAtomically(outputPath, made.bytes, error)) {
    err << "make-market: " << error << "\n";
    return 1;
  }
  out << "wrote " << outputPath << ": " << made.companyCount << " companies\n";
  return 0;
}
