/*
 * Lets the player pick a table and, where it applies, a company, from a question copied into the
 * dialog. Each change of table enables or disables the company box, and Answer reads both choices
 * as indexes.
 */
#include "ui/export_dlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/frame/ok_cancel_row.h"

TExportDlg::TExportDlg(QWidget* parent, WindowServices& services, const ExportQuestion& question)
    : QDialog(parent), question_(question) {
  setWindowTitle(kExportCaption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Export to a CSV file:"), this));
  tables_ = new QListWidget(this);
  tables_->setObjectName(QStringLiteral("ExportTables"));
  tables_->addItems(question_.tables);
  tables_->setCurrentRow(0);
  layout->addWidget(tables_);
  auto* companyLabel = new QLabel(QStringLiteral("&Company:"), this);
  companies_ = new QComboBox(this);
  companies_->setObjectName(QStringLiteral("ExportCompany"));
  companies_->addItems(question_.companies);
  companyLabel->setBuddy(companies_);
  layout->addWidget(companyLabel);
  layout->addWidget(companies_);
  layout->addLayout(MakeOkCancelRow(
      this, services, [this] { accept(); }, [this] { reject(); }));
  connect(tables_, &QListWidget::currentRowChanged, this, [this] { TableChanged(); });
  connect(tables_, &QListWidget::itemActivated, this, [this] { accept(); });
  // The first row was selected before the signal was connected, so the company box has to be set
  // once by hand.
  TableChanged();
  tables_->setFocus();
}

void TExportDlg::TableChanged() {
  const int row = tables_->currentRow();
  // No selection gives row -1, and ofCompany may be shorter than the table list; both disable the
  // box.
  companies_->setEnabled(row >= 0 && static_cast<std::size_t>(row) < question_.ofCompany.size() &&
                         question_.ofCompany[static_cast<std::size_t>(row)]);
}

ExportAnswer TExportDlg::Answer() const {
  // An empty list has index -1, which becomes 0, so the caller must check that the lists hold
  // entries.
  return {std::max(tables_->currentRow(), 0), std::max(companies_->currentIndex(), 0)};
}
