#pragma once
// The help viewer: a window of its own that shows one topic of the help file
// at a time, follows links between topics and goes back. Owned by the main
// window, it stays above it, question boxes and all.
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

  // Shows the topic of the context (the contents when there is none) and
  // brings the viewer forward.
  void ShowContext(int context);
  // Puts the viewer in the top right corner of the area (in screen
  // coordinates), no larger than it.
  void PlaceIn(const QRect& area);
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
