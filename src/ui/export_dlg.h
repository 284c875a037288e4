#pragma once
// The Export dialog: which of the game's tables to write as CSV and, for a
// company's table, which company.
#include <QComboBox>
#include <QDialog>
#include <QListWidget>

#include "ui/export_question.h"

class WindowServices;

inline const QString kExportCaption = QStringLiteral("Export");

class TExportDlg : public QDialog {
  Q_OBJECT
 public:
  TExportDlg(QWidget* parent, WindowServices& services, const ExportQuestion& question);

  ExportAnswer Answer() const;
  QListWidget* Tables() const { return tables_; }
  QComboBox* Companies() const { return companies_; }

 private:
  void TableChanged();

  ExportQuestion question_;
  QListWidget* tables_ = nullptr;
  QComboBox* companies_ = nullptr;
};
