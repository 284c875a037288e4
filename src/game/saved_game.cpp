#include "game/saved_game.h"

#include <limits>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/progress_history_file.h"
#include "game/progress_recording.h"
#include "market/company_file.h"

namespace {

// The single objects after the two lists, in file order, each with the
// status texts shown once it is written or read.
struct Section {
  const char* savedText;
  const char* loadedText;
  void (*save)(const GameState& state, BinaryWriter& out);
  void (*load)(GameState& state, BinaryReader& in);
};

template <auto Member>
constexpr Section MakeSection(const char* savedText, const char* loadedText) {
  return {savedText, loadedText, [](const GameState& s, BinaryWriter& out) { (s.*Member)->Save(out); },
          [](GameState& s, BinaryReader& in) { (s.*Member)->Load(in); }};
}

constexpr Section kSections[] = {
    MakeSection<&GameState::AverageStats>("Game average stats saved", "Game average stats loaded"),
    MakeSection<&GameState::Bank>("Bank info saved -- no service charge, though",
                                  "Bank info Loaded -- no service charge, though"),
    MakeSection<&GameState::Broker>("Broker info saved", "Broker info loaded"),
    MakeSection<&GameState::Economy>("Economic info saved", "Economic info loaded"),
    MakeSection<&GameState::Government>("Government info saved", "Government info loaded"),
    MakeSection<&GameState::IndexStats>("Index statistics saved", "Index statistics loaded"),
    MakeSection<&GameState::IndexOptions>("Index option info saved", "Index option info loaded"),
    MakeSection<&GameState::News>("News info saved", "News info loaded"),
    MakeSection<&GameState::PersonalInfo>("Personal info saved", "Personal info loaded"),
    MakeSection<&GameState::Prefs>("Game preferences saved", "Game preferences loaded"),
    MakeSection<&GameState::Ticker>("Ticker info saved", "Ticker info loaded"),
    MakeSection<&GameState::Timer>("Timer info saved", "Timer info loaded"),
};

constexpr std::size_t kMostListEntries = std::numeric_limits<std::int16_t>::max();
// Room for the single objects after the two lists; they take about 35 KB,
// most of it the news and ticker histories.
constexpr std::size_t kSingleObjectsRoom = 64 * 1024;

bool IsOurGame(const GameIdHeader& header) {
  const GameIdHeader ours;
  return header.sGameId == ours.sGameId && header.sTag == ours.sTag &&
         header.sGameNumber == ours.sGameNumber;
}

// A list of records: the count, then each record read into a new object and
// appended, with "<prefix><label>" after each. A count of 0 or less reads no
// record; a count the rest of the file cannot hold fails before anything is
// built.
template <class Record, class Make, class Read, class Label>
void ReadRecords(BinaryReader& in, std::vector<std::unique_ptr<Record>>& list,
                 std::size_t recordSize, HostInterface& host, const char* emptyText,
                 const char* eachPrefix, Make make, Read read, Label label) {
  const int count = in.I16();
  if (!in.Ok()) return;
  if (count == 0) host.SetStatusText(emptyText);
  if (!in.RequireRecords(count, recordSize)) return;
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Record> record = make();
    read(in, *record);
    if (!in.Ok()) return;
    host.SetStatusText(eachPrefix + label(*record));
    list.push_back(std::move(record));
  }
}

}  // namespace

bool SavedGameBytes(const GameState& state, const std::function<void(const std::string&)>& status,
                    std::vector<std::uint8_t>& bytes, std::string& error) {
  if (state.Companies.size() > kMostListEntries || state.TradeRecords.size() > kMostListEntries) {
    error = "A saved game holds at most " + std::to_string(kMostListEntries) +
            " companies and as many trade records.";
    return false;
  }
  BinaryWriter out;
  out.Reserve(kGameIdHeaderSize + 2 + state.Companies.size() * kCompanyRecordSize + 2 +
              state.TradeRecords.size() * kTradeRecordSize + kSingleObjectsRoom);
  const GameIdHeader header;
  out.F64(header.dVersion);
  out.Text(header.sGameId, kGameIdCapacity);
  out.Text(header.sTag, kGameTagCapacity);
  out.Text(header.sGameNumber, kGameNumberCapacity);
  status("Saved game ID info");

  out.I16(static_cast<std::int16_t>(state.Companies.size()));
  for (const auto& company : state.Companies) {
    WriteCompanyRecord(out, *company);
    status("Saved company " + company->sName);
  }
  status("Company info saved");

  out.I16(static_cast<std::int16_t>(state.TradeRecords.size()));
  for (const auto& record : state.TradeRecords) {
    record->Save(out);
    status("Saved trade on " + record->sSymbol);
  }
  status("Trade records saved");

  for (const Section& section : kSections) {
    section.save(state, out);
    status(section.savedText);
  }
  bytes = out.TakeData();
  return true;
}

bool SavedGameBytes(const GameState& state, HostInterface& host, std::vector<std::uint8_t>& bytes,
                    std::string& error) {
  return SavedGameBytes(
      state, [&host](const std::string& text) { host.SetStatusText(text); }, bytes, error);
}

bool SaveGame(GameSession& session, const std::string& path, std::string& error) {
  HostInterface& host = session.context.host;
  // The sections are written to memory first: their status texts wait until
  // the file is on disk, so that a failed save never reads as saved.
  std::vector<std::string> statusTexts;
  std::vector<std::uint8_t> bytes;
  const auto keep = [&statusTexts](const std::string& text) { statusTexts.push_back(text); };
  if (!SavedGameBytes(session.State(), keep, bytes, error)) {
    error = "Cannot save the game to \"" + path + "\": " + error;
  } else if (WriteFileAtomically(path, bytes, error)) {
    for (const std::string& text : statusTexts) host.SetStatusText(text);
    // Today's row takes what the player did since the day's end, as the
    // game file does, so that the game reopens with the history it left.
    RecordProgress(session.State());
    if (WriteHistoryBeside(path, *session.State().History, error)) return true;
    error = "The game was saved to \"" + path + "\", but its history was not: " + error;
  }
  host.SetStatusText(error);
  return false;
}

bool ReadSavedGameInto(const std::vector<std::uint8_t>& bytes, const std::string& path,
                       GameContext& context, GameState& state, GameIdHeader& header,
                       std::string& error) {
  HostInterface& host = context.host;
  BinaryReader in(bytes);
  header.dVersion = in.F64();
  header.sGameId = in.Text(kGameIdCapacity);
  header.sTag = in.Text(kGameTagCapacity);
  header.sGameNumber = in.Text(kGameNumberCapacity);
  if (!in.Ok()) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  host.SetStatusText("Loaded game ID info");
  if (!IsOurGame(header)) {
    error = kForeignGameFileMessage;
    return false;
  }

  ReadRecords(
      in, state.Companies, kCompanyRecordSize, host, "No company info. Hmmm. Strange",
      "Loaded company ", [&] { return std::make_unique<CompanyC>(context); }, ReadCompanyRecord,
      [](const CompanyC& c) { return c.sName; });
  if (in.Ok()) host.SetStatusText("Company info loaded");

  ReadRecords(
      in, state.TradeRecords, kTradeRecordSize, host, "No trade records. Hmmm. Strange",
      "Loaded trade on ", [] { return std::make_unique<TradeRecordC>(); },
      [](BinaryReader& r, TradeRecordC& t) { t.Load(r); },
      [](const TradeRecordC& t) { return t.sSymbol; });
  if (in.Ok()) host.SetStatusText("Trade records loaded");

  for (const Section& section : kSections) {
    if (!in.Ok()) break;
    section.load(state, in);
    if (in.Ok()) host.SetStatusText(section.loadedText);
  }
  if (!in.Ok()) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  return true;
}

std::unique_ptr<GameState> ReadSavedGame(const std::vector<std::uint8_t>& bytes,
                                         const std::string& path, GameContext& context,
                                         GameIdHeader& header, std::string& error) {
  auto state = std::make_unique<GameState>(context);
  if (!ReadSavedGameInto(bytes, path, context, *state, header, error)) return nullptr;
  return state;
}

bool LoadGame(GameSession& session, const std::string& path, std::string& error) {
  if (session.GameIsOpen()) session.ReplaceGame();
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  GameIdHeader header;
  if (ReadSavedGameInto(bytes, path, session.context, session.State(), header, error)) {
    if (session.GameIsOpen()) ReadHistoryBeside(path, session.State());
    return true;
  }
  // A file that failed part-way leaves nothing half-read behind.
  session.ReplaceGame();
  return false;
}
