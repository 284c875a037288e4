#pragma once
// Game texts are Latin-1 bytes; Qt works in QString. Conversion happens here only.
#include <QFile>
#include <QString>
#include <string>

inline QString ToQt(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters outside Latin-1 become '?'.
inline std::string FromQt(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A file path as the engine opens it: the platform's file-name bytes.
inline std::string PathToEngine(const QString& path) {
  return QFile::encodeName(path).toStdString();
}
