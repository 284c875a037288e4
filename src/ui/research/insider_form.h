#pragma once
// The Insider Trading Information window: one row per company with a named
// insider, with the insider's latest trade.
#include "ui/research/grid_form.h"

inline const QString kInsiderCaption = QStringLiteral("Insider Trading Information");
inline constexpr int kInsiderRefreshCode = 1136;

class TInsiderForm : public TGridForm {
  Q_OBJECT
 public:
  TInsiderForm(WindowServices& services, const Companies& companies);
  static QPoint InitialPlace();

 protected:
  void BuildGrid() override;
  void RowDoubleClicked(int row) override;
};
