#pragma once
// The help file: HTML topics keyed by context number. The file starts with
// the line "TAVIHELP 1"; each topic starts with a line "@@ <context> <title>"
// and runs to the next such line. Links between topics read href="#<context>".
#include <QString>
#include <map>
#include <optional>

struct HelpTopic {
  QString title;
  QString html;
};

class HelpFile {
 public:
  // Nothing when the file cannot be read or is not a help file.
  static std::optional<HelpFile> Load(const QString& path);
  static std::optional<HelpFile> Parse(const QString& text);

  // The topic of the context, or nothing.
  const HelpTopic* Topic(int context) const;
  const std::map<int, HelpTopic>& Topics() const { return topics_; }

 private:
  std::map<int, HelpTopic> topics_;
};
