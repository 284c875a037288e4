#pragma once
// A child window filled by one grid of the companies with a header row and a
// vertical scroll bar, rebuilt on its notification code, that keeps its
// width: a resize that changes the width beeps and puts the width back. The
// insider and trading-history windows.
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "market/company.h"
#include "ui/frame/child_form.h"

struct GridColumns {
  QStringList headers;
  std::vector<int> widths;
  std::vector<int> numeric;  // columns whose figures stand right-aligned
};

class TGridForm : public TChildForm {
  Q_OBJECT
 public:
  using Companies = std::vector<std::unique_ptr<CompanyC>>;
  TGridForm(WindowServices& services, const QString& caption, int helpContext, int refreshCode,
            const Companies& companies, const GridColumns& columns);

  QTableWidget* Grid() const { return grid_; }
  // The text of a cell; empty when there is none.
  QString Cell(int row, int column) const;
  // Every column and the scroll bar wide, and as high as the rows it opens with.
  QSize sizeHint() const override;
  int KeptWidth() const { return keptWidth_; }

 protected:
  // Fills the grid from the companies; runs once the window is built and on
  // the refresh code.
  virtual void BuildGrid() = 0;
  // Runs when a row is double-clicked.
  virtual void RowDoubleClicked(int row) = 0;
  void OnNotify(int code) override;

  const Companies& companies_;

  // Sets the rows' texts in place, so that the selection and the top row
  // stay where they were.
  template <typename Row>
  void Fill(const std::vector<Row>& rows) {
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c)
        SetCell(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }
  void SetRowsShown(int rows) { rowsShown_ = rows; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Qt::Alignment Alignment(int column) const;
  void SetCell(int row, int column, const std::string& text);
  void RestoreWidth();

  int refreshCode_;
  QTableWidget* grid_;
  std::vector<bool> numeric_;
  int rowsShown_ = 10;
  int keptWidth_ = 0;
  bool restoring_ = false;
};
