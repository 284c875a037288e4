#pragma once
// The broker's commission and margin schedule: three pages of fields bound
// to the broker model, whose OK stores them into the broker's four schedules;
// Cancel leaves them alone.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <memory>

#include "forms/broker_schedule_model.h"
#include "game/game_session.h"
#include "ui/frame/child_form.h"
#include "ui/frame/form_binding.h"

inline const QString kBrokerCaption = QStringLiteral("Taviro Deep Deep Discount Broker");

class TBrokerForm : public TChildForm {
  Q_OBJECT
 public:
  TBrokerForm(WindowServices& services, GameSession& session);
  // The window with its frame: a fixed size.
  static QSize WindowSize() { return QSize(498, 324); }

  QTabWidget* Pages() const { return pages_; }
  // The field of a schedule value, in storing order.
  QLineEdit* Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
  QPushButton* OkButton(int page) const { return okButtons_[static_cast<std::size_t>(page)]; }
  QPushButton* CancelButton(int page) const { return cancelButtons_[static_cast<std::size_t>(page)]; }

 private:
  QWidget* AddPage(const QString& title);
  // An option commission page: its base commission with no minimum, and the
  // "Commission Per Contract" group it returns for the rates.
  class QGridLayout* AddOptionPage(const QString& title, int baseIndex, const QString& baseName);
  // A field bound to schedule value `index`, with its label at the grid's row.
  QLineEdit* AddField(class QGridLayout* grid, int row, int column, const QString& label, int index,
                      const QString& name);
  void OkClicked();
  void CancelClicked();

  GameSession& session_;
  std::unique_ptr<BrokerScheduleModel> model_;
  // Goes before the model: its filters act on the model.
  std::unique_ptr<TFormBinding> binding_;
  QTabWidget* pages_;
  std::array<QLineEdit*, kBrokerFieldCount> fields_{};
  std::vector<QPushButton*> okButtons_;
  std::vector<QPushButton*> cancelButtons_;
};
