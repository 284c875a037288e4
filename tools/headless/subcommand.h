#pragma once
// One subcommand of taviro-tool: its name, a one-line summary for the usage
// text, and the function that runs it on the words after the name.
#include <iosfwd>
#include <string>
#include <vector>

using SubcommandArgs = std::vector<std::string>;

struct Subcommand {
  const char* name;
  const char* summary;
  // Returns the program's exit status; output and errors go to the streams.
  int (*run)(const SubcommandArgs& args, std::ostream& out, std::ostream& err);
};
