/*
 * Reads a help text into a map of topics in one pass over its lines, then answers lookups by
 * context number. Load fetches the bytes and decodes them as UTF-8; Parse does the checking and
 * gives nothing at the first bad topic line.
 */
#include "ui/frame/help_file.h"

#include <QFile>
#include <QStringList>

namespace {
const QString kMagic = QStringLiteral("TAVIHELP 1");
const QString kTopicMark = QStringLiteral("@@ ");
}  // namespace

std::optional<HelpFile> HelpFile::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return Parse(QString::fromUtf8(file.readAll()));
}

std::optional<HelpFile> HelpFile::Parse(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.isEmpty() || lines.front().trimmed() != kMagic) return std::nullopt;
  HelpFile help;
  // Null until the first topic mark, so any text between the first line and that mark is dropped.
  HelpTopic* current = nullptr;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.startsWith(kTopicMark)) {
      const QString rest = line.mid(kTopicMark.size()).trimmed();
      const qsizetype space = rest.indexOf(QLatin1Char(' '));
      bool ok = false;
      // "@@ 12 Trading" gives context 12 and title "Trading"; "@@ 12" gives an empty title.
      const int context = rest.left(space < 0 ? rest.size() : space).toInt(&ok);
      if (!ok) return std::nullopt;
      current = &help.topics_[context];
      current->title = space < 0 ? QString() : rest.mid(space + 1).trimmed();
      // A context that appears twice reuses its map entry, so the later topic replaces the
      // earlier.
      current->html.clear();
    } else if (current) {
      current->html += line;
      current->html += QLatin1Char('\n');
    }
  }
  if (help.topics_.empty()) return std::nullopt;
  return help;
}

const HelpTopic* HelpFile::Topic(int context) const {
  const auto it = topics_.find(context);
  return it == topics_.end() ? nullptr : &it->second;
}
