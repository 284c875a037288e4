#pragma once
// The figures of one annual statement as caption and value pairs, painted in
// one widget: the balance sheet on the left, the income statement and the
// terms on the right, totals in bold.
#include <QWidget>
#include <utility>
#include <vector>

#include "market/statement_text.h"

class TStatementFigures : public QWidget {
  Q_OBJECT
 public:
  explicit TStatementFigures(QWidget* parent);

  void Show(const StatementPage& page);
  // Every caption and value, balance sheet, then income, then terms.
  std::vector<std::pair<QString, QString>> Shown() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StatementPage page_;
};
