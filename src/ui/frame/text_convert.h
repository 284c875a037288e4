#pragma once
// Game texts are Latin-1 bytes; Qt works in QString. Conversion happens here only.
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <cstddef>
#include <string>

inline QString ToQt(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// An engine message that may name a file: file names are the platform's
// UTF-8 bytes, so a message that is valid UTF-8 is read as such.
inline QString MessageToQt(const std::string& text) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return utf8.hasError() ? ToQt(text) : decoded;
}

// Characters outside Latin-1 become '?'.
inline std::string FromQt(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A file path as the engine opens it: the platform's file-name bytes.
inline std::string PathToEngine(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A list of the engine's Latin-1 texts, such as a table's column titles.
template <std::size_t N>
QStringList ToQtList(const char* const (&texts)[N]) {
  QStringList list;
  for (const char* text : texts) list << QString::fromLatin1(text);
  return list;
}
