#pragma once
// The Taviro Composite Index and Taviro Stock Average windows: the current
// value, the high and low of the last 31 trading days, the list of those
// days, their line graph with a scroll bar that selects a day, and the
// companies the figure is computed from.
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <array>
#include <memory>
#include <vector>

#include "market/average_stats.h"
#include "market/company.h"
#include "market/index_stats.h"
#include "ui/frame/child_form.h"
#include "ui/research/day_selection.h"

inline const QString kIndexCaption = QStringLiteral("Taviro Composite Index");
inline const QString kAverageCaption = QStringLiteral("Taviro Stock Average");

class TGraphForm : public TChildForm {
  Q_OBJECT
 public:
  using Companies = std::vector<std::unique_ptr<CompanyC>>;
  TGraphForm(WindowServices& services, IndexStatsC& index, const Companies& companies);
  TGraphForm(WindowServices& services, AverageStatsC& average, const Companies& companies);

  static QPoint InitialPlace();
  QSize sizeHint() const override;

  QLineEdit* CurrentEdit() const { return currentEdit_; }
  QLineEdit* GameStartEdit() const { return gameStartEdit_; }  // the average's only
  QLineEdit* HighShownEdit() const { return highEdit_; }
  QLineEdit* LowShownEdit() const { return lowEdit_; }
  QListWidget* Last31Days() const { return days_; }
  QListWidget* CompaniesList() const { return companiesList_; }
  QScrollBar* GraphScrollBar() const { return scrollBar_; }
  // The rectangle the graph is drawn in.
  static QRect GraphRect();

  // Shows the current value, the high and the low, refills the daily list
  // and, after the window's creation, moves the scroll bar to the selected day.
  void Refresh();

 protected:
  void OnNotify(int code) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TGraphForm(WindowServices& services, const QString& caption, int helpContext, IndexStatsC* index,
             AverageStatsC* average, const Companies& companies);
  void BuildControls();
  void FillCompanies();
  const std::array<double, kDailyLevelCount>& Days() const;
  void LBCompaniesDblClick();

  IndexStatsC* index_;
  AverageStatsC* average_;
  const Companies& companies_;
  bool creating_ = true;

  QLineEdit* currentEdit_ = nullptr;
  QLineEdit* gameStartEdit_ = nullptr;
  QLineEdit* highEdit_ = nullptr;
  QLineEdit* lowEdit_ = nullptr;
  QListWidget* days_ = nullptr;
  QListWidget* companiesList_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  DaySelection* selection_ = nullptr;
};
