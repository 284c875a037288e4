#include "game/saved_game.h"

#include <type_traits>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/saved_io.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/progress_history_file.h"
#include "game/progress_recording.h"

namespace {

// Room for the single objects after the two lists; they take about 35 KB,
// most of it the news and ticker histories.
constexpr std::size_t kSingleObjectsRoom = 64 * 1024;

bool IsOurGame(const GameIdHeader& header) {
  const GameIdHeader ours;
  return header.sGameId == ours.sGameId && header.sTag == ours.sTag && header.sGameNumber == ours.sGameNumber;
}

template <class Record>
std::unique_ptr<Record> MakeRecord(GameContext& context) {
  if constexpr (std::is_constructible_v<Record, GameContext&>)
    return std::make_unique<Record>(context);
  else
    return std::make_unique<Record>();
}

// A list of records: the count, then each record read into a new object and
// appended, with its status text after each. A count of 0 or less reads no
// record; a count the rest of the file cannot hold fails before anything is
// built.
template <class Record>
void ReadRecords(BinaryReader& in, std::vector<std::unique_ptr<Record>>& list, const ListStatus<Record>& texts,
                 GameContext& context) {
  const int count = in.I16();
  if (!in.Ok()) return;
  if (count == 0) context.host.SetStatusText(texts.loadedNone);
  if (!in.RequireRecords(count, SavedRecordSize<Record>())) return;
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Record> record = MakeRecord<Record>(context);
    LoadSaved(in, *record);
    if (!in.Ok()) return;
    context.host.SetStatusText(texts.loadedEach + (*record).*texts.label);
    list.push_back(std::move(record));
  }
  context.host.SetStatusText(texts.loaded);
}

}  // namespace

bool SavedGameBytes(const GameState& state, const std::function<void(const std::string&)>& status,
                    std::vector<std::uint8_t>& bytes, std::string& error) {
  if (state.Companies.size() > kMostListEntries || state.TradeRecords.size() > kMostListEntries) {
    error = "A saved game holds at most " + std::to_string(kMostListEntries) + " companies and as many trade records.";
    return false;
  }
  BinaryWriter out;
  out.Reserve(kGameIdHeaderSize + 2 + state.Companies.size() * kCompanyRecordSize + 2 +
              state.TradeRecords.size() * kTradeRecordSize + kSingleObjectsRoom);
  SaveSaved(out, GameIdHeader());
  status("Saved game ID info");
  ForEachSavedField<GameState>([&](const auto& field) {
    const auto& member = state.*(field.member);
    if constexpr (std::remove_cvref_t<decltype(field)>::kind == SavedKind::kList) {
      out.I16(static_cast<std::int16_t>(member.size()));
      for (const auto& record : member) {
        SaveSaved(out, *record);
        status(field.extra.savedEach + (*record).*field.extra.label);
      }
    } else {
      SaveSaved(out, *member);
    }
    status(field.extra.saved);
  });
  bytes = out.TakeData();
  return true;
}

bool SavedGameBytes(const GameState& state, HostInterface& host, std::vector<std::uint8_t>& bytes, std::string& error) {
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

bool ReadSavedGameInto(const std::vector<std::uint8_t>& bytes, const std::string& path, GameContext& context,
                       GameState& state, GameIdHeader& header, std::string& error) {
  HostInterface& host = context.host;
  BinaryReader in(bytes);
  LoadSaved(in, header);
  if (!in.Ok()) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  host.SetStatusText("Loaded game ID info");
  if (!IsOurGame(header)) {
    error = kForeignGameFileMessage;
    return false;
  }
  ForEachSavedField<GameState>([&](const auto& field) {
    if (!in.Ok()) return;
    auto& member = state.*(field.member);
    if constexpr (std::remove_cvref_t<decltype(field)>::kind == SavedKind::kList) {
      ReadRecords(in, member, field.extra, context);
    } else {
      LoadSaved(in, *member);
      if (in.Ok()) host.SetStatusText(field.extra.loaded);
    }
  });
  if (!in.Ok()) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  return true;
}

std::unique_ptr<GameState> ReadSavedGame(const std::vector<std::uint8_t>& bytes, const std::string& path,
                                         GameContext& context, GameIdHeader& header, std::string& error) {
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
