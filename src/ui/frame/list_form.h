#pragma once
// A child window filled by one list box of 16-pixel lines: the history,
// commentary and listed-companies windows. Each line shows in full as its
// tooltip, for the lines longer than the window is wide.
#include <QListWidget>
#include <string>
#include <vector>

#include "ui/frame/child_form.h"

class TListForm : public TChildForm {
  Q_OBJECT
 public:
  TListForm(WindowServices& services, const QString& caption, int helpContext, CreationEventSkip skip, bool sorted);

  QListWidget* List() const { return list_; }
  QStringList Lines() const;
  // The list makes a line current as it takes the focus; only a line the
  // player picked counts as selected.
  bool HasSelection() const;

 protected:
  // Replaces the lines and selects the line at the remembered row again.
  void Refill(const std::vector<std::string>& lines);
  void InsertFirst(const QString& line);

 private:
  QListWidget* list_;
};
