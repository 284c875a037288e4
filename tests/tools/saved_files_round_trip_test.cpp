// The saved games and company files kept in the tree load and save to the
// bytes the reader and writer have always given them: their own bytes for a
// file the game wrote, and for a hostile file the bytes it was saved as
// before the readers were driven by the field tables. A refused file is
// refused with the same message.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint64_t Fnv1a(const Bytes& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3u;
  return hash;
}

struct FileCase {
  const char* path;
  // What saving the loaded file gives: its own bytes, or bytes of this
  // size and digest; or, when refusedWith is set, a refusal saying that.
  bool ownBytes;
  std::size_t size;
  std::uint64_t digest;
  const char* refusedWith;
};

const std::string kMarkets = TAVIRO_SHIPPED_MARKETS_DIR "/";
const std::string kCorpus = TAVIRO_FUZZ_CORPUS_DIR "/";
const std::string kTestGames = TAVIRO_SAVED_GAMES_DIR "/";

const FileCase kFiles[] = {
    {"market:small.cos", true, 0, 0, nullptr},
    {"market:standard.cos", true, 0, 0, nullptr},
    {"market:large.cos", true, 0, 0, nullptr},
    {"corpus:company_file/two_companies.cos", true, 0, 0, nullptr},
    {"corpus:company_file/one_company.cos", false, 0, 0, "lists 1 company; a game needs at least 2."},
    {"corpus:company_file/signature_only.cos", false, 0, 0, "Read beyond end of file"},
    {"corpus:saved_game/two_companies.gam", true, 0, 0, nullptr},
    {"corpus:saved_game/one_trade.gam", true, 0, 0, nullptr},
    {"corpus:saved_game/no_companies.gam", true, 0, 0, nullptr},
    {"corpus:saved_game/hostile_series_volume.gam", true, 0, 0, nullptr},
    // Characters past the length of its texts are saved as zeros.
    {"corpus:saved_game/hostile_open_interest.gam", false, 59243, 0xb97023c8e203621cu, nullptr},
    {"corpus:saved_game/foreign_header.gam", false, 0, 0, kForeignGameFileMessage},
    {"tests:shortfall-zero-share-sales.gam", true, 0, 0, nullptr},
    {"tests:hostile-deliver-shares.gam", false, 128619, 0x6d32c71216c0e828u, nullptr},
};

std::string PathOf(const std::string& name) {
  const std::size_t colon = name.find(':');
  const std::string where = name.substr(0, colon);
  return (where == "market" ? kMarkets : where == "tests" ? kTestGames : kCorpus) + name.substr(colon + 1);
}

// Loads the file as the game opens it and saves it again; false with the
// message when it is refused.
bool Resave(const std::string& path, const Bytes& bytes, Bytes& saved, std::string& error) {
  QuietHost host;
  GameContext context(host);
  if (path.ends_with(".cos")) {
    std::vector<std::unique_ptr<CompanyC>> companies;
    if (!ReadCompanyFile(bytes, path, context, companies, error)) return false;
    CompanyFileHeader header;
    BinaryReader in(bytes);
    LoadSaved(in, header);
    return CompanyFileBytes(companies, header.sNote, saved, error);
  }
  GameIdHeader header;
  const std::unique_ptr<GameState> state = ReadSavedGame(bytes, path, context, header, error);
  return state && SavedGameBytes(*state, host, saved, error);
}

TEST(SavedFilesRoundTrip, EveryKeptFileSavesAsBefore) {
  for (const FileCase& c : kFiles) {
    SCOPED_TRACE(c.path);
    const std::string path = PathOf(c.path);
    Bytes bytes, saved;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    const bool loaded = Resave(path, bytes, saved, error);
    if (c.refusedWith) {
      EXPECT_FALSE(loaded);
      EXPECT_NE(error.find(c.refusedWith), std::string::npos) << error;
    } else if (c.ownBytes) {
      ASSERT_TRUE(loaded) << error;
      EXPECT_TRUE(saved == bytes);
    } else {
      ASSERT_TRUE(loaded) << error;
      EXPECT_EQ(saved.size(), c.size);
      EXPECT_EQ(Fnv1a(saved), c.digest);
    }
  }
}

}  // namespace
