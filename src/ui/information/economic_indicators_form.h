#pragma once
// The Economic Indicators window: the leading and co-incident indicators of
// the last and the previous month, and the government's figures.
#include <QLineEdit>
#include <functional>
#include <vector>

#include "ui/frame/child_form.h"

class EconomyC;
class GovernmentC;
class QGroupBox;

inline const QString kEconomicIndicatorsCaption = QStringLiteral("Economic Indicators");

class TEconomicIndicatorsForm : public TChildForm {
  Q_OBJECT
 public:
  TEconomicIndicatorsForm(WindowServices& services, const EconomyC& economy, const GovernmentC& government);

 protected:
  void OnNotify(int code) override;

 private:
  // A field and the value it shows.
  struct Shown {
    QLineEdit* field;
    std::function<QString()> value;
  };
  struct Row {
    QString label;
    std::vector<std::function<QString()>> values;  // one per column
    QString unit;
  };
  // A group box of rows whose value columns start at the given places, or
  // else under the words of its title, or else (a single column) right of
  // its longest label.
  QGroupBox* AddGroup(const QString& title, const QStringList& columnWords, std::vector<int> columnX,
                      const std::vector<Row>& rows, int top);
  void Fill();

  std::vector<Shown> shown_;
  // The columns of the first group, which the other indicators line up with.
  std::vector<int> leadingColumns_;
};
