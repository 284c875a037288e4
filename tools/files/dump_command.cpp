/*
 * Turns a file's bytes into game objects and those objects into JSON. RunDump reads the file
 * whole, and DumpJson looks at its first double to choose between two layouts: a company file goes
 * to DumpCompanyFile, the rest to ReadSavedGame. Both paths finish loading before a
 * JsonFieldWriter walks the objects, so a failed load returns false with a message and writes no
 * JSON.
 */
#include "dump_command.h"

#include <ostream>
#include <sstream>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "json_field_writer.h"
#include "market/company_file.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool dump FILE\n"
    "\n"
    "Prints a company file (.cos) or a saved game (.gam) as JSON: every stored\n"
    "field, named as in its class, lists as arrays in file order. Doubles are\n"
    "written so that they read back exactly; NaN and infinities as the strings\n"
    "\"NaN\", \"Infinity\" and \"-Infinity\". Texts are taken as Latin-1.\n"
    "A company file shows its signature and note as dSignature and sNote.\n";

bool DumpCompanyFile(const std::vector<std::uint8_t>& bytes, const std::string& path, GameContext& context,
                     std::ostream& out, std::string& error) {
  // Reads in file order: the header, a 16-bit count, then that many companies. A failed read shows
  // in in.Ok(), which ends the loop early and is turned into the error message once, after it.
  BinaryReader in(bytes);
  CompanyFileHeader header;
  LoadSaved(in, header);
  const int count = in.I16();
  in.RequireRecords(count, kCompanyRecordSize);
  std::vector<std::unique_ptr<CompanyC>> companies;
  for (int i = 0; in.Ok() && i < count; ++i) {
    companies.push_back(std::make_unique<CompanyC>(context));
    LoadSaved(in, *companies.back());
  }
  if (!in.Ok()) {
    error = ReadFileError(path, in.Error());
    return false;
  }
  JsonFieldWriter json(out);
  // The header is visited directly, not through Object, so its fields stand at the top level
  // beside Companies; a saved game's header gets an object of its own.
  VisitFields(json, header);
  json.Objects("Companies", companies);
  json.Finish();
  return true;
}

}  // namespace

bool DumpJson(const std::vector<std::uint8_t>& bytes, const std::string& path, std::ostream& out, std::string& error) {
  QuietHost host;
  GameContext context(host);
  // This reader just peeks at the signature; DumpCompanyFile makes its own and starts again from
  // the first byte.
  BinaryReader start(bytes);
  if (start.F64() == kCompanyFileSignature) return DumpCompanyFile(bytes, path, context, out, error);

  GameIdHeader header;
  const std::unique_ptr<GameState> state = ReadSavedGame(bytes, path, context, header, error);
  if (!state) {
    if (error == kForeignGameFileMessage) error = "\"" + path + "\" is neither a company file nor a saved game.";
    return false;
  }
  JsonFieldWriter json(out);
  json.Object("GameIdHeader", header);
  VisitFields(json, *state);
  json.Finish();
  return true;
}

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  if (args.size() != 1) {
    err << kHelp;
    return 2;
  }
  const std::string& path = args[0];
  std::vector<std::uint8_t> bytes;
  std::string error;
  // The JSON is built whole first, so a file that fails part-way prints nothing.
  std::ostringstream json;
  if (!ReadWholeFile(path, bytes, error) || !DumpJson(bytes, path, json, error)) {
    err << "dump: " << error << "\n";
    return 1;
  }
  out << json.str();
  return 0;
}
