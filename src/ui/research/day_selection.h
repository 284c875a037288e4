#pragma once
// A list of days and a scroll bar kept in step: picking line n moves the
// scroll bar to n + 1, scrolling to p selects line p - 1; either redraws the
// chart that shows the selected day. Moves made by the window itself stay quiet.
#include <QListWidget>
#include <QObject>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

class DaySelection : public QObject {
  Q_OBJECT
 public:
  DaySelection(QListWidget* list, QScrollBar* scrollBar, std::function<void()> redraw);

  // The line the player picked, or -1.
  int SelectedLine() const;
  // Replaces the lines and selects the remembered line again.
  void Refill(const std::vector<std::string>& lines);
  void SetPosition(int position);

 private:
  void LineClicked();
  void Scrolled();

  QListWidget* list_;
  QScrollBar* scrollBar_;
  std::function<void()> redraw_;
};
