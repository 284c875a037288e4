// taviro-tool export: each table of a played game written as CSV, read back
// and set against the game as the engine reads it; and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/date_format.h"
#include "core/file_io.h"
#include "files/export_command.h"
#include "game/csv_export.h"
#include "game/game_session.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "play/play_command.h"
#include "support/csv_reader.h"
#include "support/scratch_folder.h"

namespace {

// The directory is a string macro set by the build, so the market is the shipped file itself and
// not a copy made for the test.
const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";

class ExportCommandTest : public ::testing::Test {
 protected:
  // Runs anew for each test, since the framework builds a new fixture every time. The checks are
  // EXPECT because an ASSERT cannot return from a constructor; if the play or the load fails, it
  // is reported and the test body still runs.
  ExportCommandTest() {
    // A month of game days, with their history beside the game.
    EXPECT_EQ(RunPlay({"--company-file", kStandardMarket, "--clock", "10:00:00.00", "--seconds", "700", "--out", game},
                      out, err),
              0)
        << err.str();
    std::string error;
    EXPECT_TRUE(LoadGame(session, game, error)) << error;
  }

  int Export(const SubcommandArgs& args) { return RunExport(args, out, err); }

  // Returns every row of the file with the header as row 0. An ASSERT cannot be used in a function
  // that returns a value, so a file that cannot be read is reported here and the caller goes on
  // with the rows it got.
  CsvRows Read(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    CsvRows rows;
    EXPECT_TRUE(ReadCsv(std::string(bytes.begin(), bytes.end()), rows));
    return rows;
  }

  // The order of these members matters: the two paths below are built from the folder, and the
  // session from the host. Destruction runs the other way, so the folder is removed last.
  ScratchFolder folder{"export-command"};
  std::string game = folder.PathOf("played.gam");
  std::string csv = folder.PathOf("table.csv");
  std::ostringstream out, err;
  QuietHost host;
  GameSession session{host};
};

TEST_F(ExportCommandTest, WritesEachTableAsTheGameExportsIt) {
  const GameState& state = session.State();
  const CompanyC& company = *state.Companies[2];
  for (const CsvExportKind& kind : CsvExportKinds()) {
    SubcommandArgs args{game, "--what", kind.name, "--out", csv};
    // The option goes only with tables of a single company; a table of the whole game refuses it,
    // as the "days" case further down shows.
    if (kind.bOfCompany) args.insert(args.end(), {"--company", company.Stock.sSymbol});
    ASSERT_EQ(Export(args), 0) << kind.name << ": " << err.str();
    // The expected rows come from the same saved game, loaded by the fixture, so any difference
    // lies in the command or in the CSV text.
    const CsvTable table = ExportTable(state, kind.what, kind.bOfCompany ? &company : nullptr);
    CsvRows expected{table.header};
    expected.insert(expected.end(), table.rows.begin(), table.rows.end());
    EXPECT_EQ(Read(csv), expected) << kind.name;
  }
}

TEST_F(ExportCommandTest, TheHistoryRunsFromTheFirstDayToTheGamesLast) {
  ASSERT_EQ(Export({game, "--what", "history", "--out", csv}), 0) << err.str();
  const CsvRows rows = Read(csv);
  const auto& days = session.State().History->Days;
  // Without this floor an empty history would pass, as the loop below would compare nothing.
  ASSERT_GT(days.size(), 15u);
  ASSERT_EQ(rows.size(), days.size() + 1);
  EXPECT_EQ(rows.back()[0], IsoDate(session.State().Timer->Today));
  // Row 0 is the header, so day i stands in row i + 1. The comparison is exact: the written net
  // worth must read back as the very same double.
  for (std::size_t i = 0; i < days.size(); ++i) EXPECT_EQ(std::stod(rows[i + 1][1]), days[i].netWorth) << i;
}

// Status 2 stands for arguments that do not fit together, status 1 for arguments that are well
// formed but name a company, game or folder that is not there.
TEST_F(ExportCommandTest, RefusesWhatItCannotExport) {
  const struct {
    SubcommandArgs args;
    int status;
    const char* says;
  } cases[] = {
      {{game, "--what", "trades", "--out", csv}, 2, "no table named 'trades'"},
      {{game, "--what", "statement", "--out", csv}, 2, "--company"},
      {{game, "--what", "days", "--company", "ZZZ", "--out", csv}, 2, "--company"},
      {{game, "--what", "prices", "--company", "NOPE", "--out", csv}, 1, "no company has the symbol 'NOPE'"},
      {{folder.PathOf("missing.gam"), "--what", "days", "--out", csv}, 1, "missing.gam"},
      {{game, "--what", "days"}, 2, "usage:"},
      {{game, "--what", "days", "--out", folder.PathOf("no-folder/t.csv")}, 1, "no-folder"},
  };
  for (const auto& c : cases) {
    // The stream is shared by all cases, so a message left from an earlier one could otherwise
    // satisfy a later check.
    err.str("");
    EXPECT_EQ(Export(c.args), c.status) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  // Five of the refused calls named this path, and none may leave even an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(csv));
}

}  // namespace
