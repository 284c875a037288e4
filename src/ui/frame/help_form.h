#pragma once
// The help viewer: a window of its own that shows one topic of the help file
// at a time, follows links between topics and goes back.
#include <QWidget>
#include <vector>

#include "ui/frame/help_file.h"

class QTextBrowser;
class QPushButton;

inline constexpr int kHelpContents = 1;

class THelpForm : public QWidget {
  Q_OBJECT
 public:
  THelpForm(QWidget* parent, HelpFile help);

  // Shows the topic of the context (the contents when there is none).
  void ShowContext(int context);
  int CurrentContext() const { return current_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  void Display(int context);
  void FollowLink(const QUrl& link);
  void GoBack();

  HelpFile help_;
  QTextBrowser* browser_;
  QPushButton* back_;
  int current_ = kHelpContents;
  std::vector<int> history_;
};
