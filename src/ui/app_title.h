#pragma once
// The program's title, on the main window and on its message boxes.
#include <QString>

inline const QString kAppTitle = QStringLiteral("Taviro Market");
