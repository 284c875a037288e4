#pragma once
// Where the game finds the files it ships with: beside the program, in the
// installed data folder, or, when run from the build tree, the source data folder.
#include <QString>

inline const QString kHelpFileName = QStringLiteral("TAVIHELP.HLP");

// The help file's path, or an empty text when it is nowhere to be found.
QString FindHelpFile();
// The first folder that holds company files; the installed data folder otherwise.
QString MarketsFolder();
