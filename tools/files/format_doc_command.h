#pragma once
// taviro-tool format-doc: prints the byte layout of a saved game and of a
// company file, section by section, from the field tables of the saved classes.
#include <iosfwd>

#include "headless/subcommand.h"

inline constexpr const char* kFormatDocSummary =
    "print the layout of saved games and company files (docs/saved-game-format.md)";

int RunFormatDoc(const SubcommandArgs& args, std::ostream& out, std::ostream& err);

// The whole document, as Markdown.
void WriteFormatDoc(std::ostream& out);
