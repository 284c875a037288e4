#pragma once
// taviro-tool dump: prints a company file or a saved game as JSON.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "headless/subcommand.h"

inline constexpr const char* kDumpSummary = "FILE  print a .cos company file or a .gam saved game as JSON";

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err);

// The JSON of a file's bytes, told apart by their content: a company file
// starts with its signature, anything else must be a saved game. False, with
// the message naming the file, when the bytes are neither or end early.
bool DumpJson(const std::vector<std::uint8_t>& bytes, const std::string& path, std::ostream& out, std::string& error);
