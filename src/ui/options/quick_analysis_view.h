#pragma once
// The two "Quick Analysis:" groups of the option order windows: nine caption
// and value rows in two columns with text lines 10 to 12, and rows 13 to 19
// in one column with text lines 20 to 22. One of them shows an analysis;
// rows and lines it leaves out are hidden.
#include <QWidget>
#include <map>

#include "options/quick_analysis.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class QuickAnalysisView : public QWidget {
  Q_OBJECT
 public:
  explicit QuickAnalysisView(QWidget* parent = nullptr);

  void Show(const QuickAnalysis& analysis);

  QGroupBox* NineRowGroup() const { return nineRows_; }
  QGroupBox* OneColumnGroup() const { return oneColumn_; }
  QLabel* RowCaption(int number) const;
  QLineEdit* RowValue(int number) const;
  QLabel* Line(int number) const;

 private:
  struct RowWidgets {
    QLabel* caption;
    QLineEdit* value;
  };
  void AddRow(QGroupBox* group, int number, int gridRow, int gridColumn);
  void AddLine(QGroupBox* group, int number, int gridRow);

  QGroupBox* nineRows_;
  QGroupBox* oneColumn_;
  std::map<int, RowWidgets> rows_;
  std::map<int, QLabel*> lines_;
};
