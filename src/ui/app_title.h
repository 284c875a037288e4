#pragma once
// The program's title, on the main window and on its message boxes.
#include <QCoreApplication>
#include <QString>

inline const QString kAppTitle = QStringLiteral("Taviro Market");

// Names the program to the platform. No display name is set: the platform
// would append it to the caption of every window ("About Taviro Market —
// Taviro Market"), and each window's caption is the program's own.
inline void NameApplication() { QCoreApplication::setApplicationName(kAppTitle); }
