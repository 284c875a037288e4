#pragma once
// The chart of the Net Worth History window: the engine's layout of the
// history drawn with QPainter, and the day under the mouse, picked by
// hovering or clicking, marked on it.
#include <QWidget>
#include <functional>
#include <optional>

#include "game/progress_history.h"

class ProgressChartView : public QWidget {
  Q_OBJECT
 public:
  // `dayPicked` runs with the row under the mouse whenever it changes.
  ProgressChartView(const ProgressHistoryC& history, std::function<void(std::size_t)> dayPicked, QWidget* parent);

  std::optional<std::size_t> PickedDay() const { return picked_; }
  // Forgets a picked row the history no longer has, and redraws.
  void Refresh();
  // The pixel column of a row, as the chart draws it now.
  int DayX(std::size_t day) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PickAt(int x);

  const ProgressHistoryC& history_;
  std::function<void(std::size_t)> dayPicked_;
  std::optional<std::size_t> picked_;
};
