#pragma once
// The Net Worth History window: the player's net worth and the composite
// index over the whole game, both as a percentage of their start, the two
// returns so far and the best and worst month, and the figures of the day
// picked on the chart (the last day until one is). Refreshed after every
// trading day.
#include <QLabel>

#include "game/progress_history.h"
#include "ui/frame/child_form.h"

class ProgressChartView;

inline const QString kNetWorthHistoryCaption = QStringLiteral("Net Worth History");
inline constexpr int kNetWorthHistoryHelp = 135;

class TNetWorthHistoryForm : public TChildForm {
  Q_OBJECT
 public:
  TNetWorthHistoryForm(WindowServices& services, const ProgressHistoryC& history);
  static QSize InitialSize() { return {760, 400}; }

  ProgressChartView* Chart() const { return chart_; }
  QLabel* ReturnsLabel() const { return returns_; }
  QLabel* DayLabel() const { return day_; }

 protected:
  void OnNotify(int code) override;

 private:
  void Refresh();
  void ShowDay(std::size_t day);

  const ProgressHistoryC& history_;
  ProgressChartView* chart_ = nullptr;
  QLabel* returns_ = nullptr;
  QLabel* day_ = nullptr;
};
