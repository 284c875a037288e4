/*
 * Builds the main form for tests from a setup of replaceable parts, and writes the company file
 * such a form can open. The form's dialogs, file store and clock stay with the test and are
 * reached by pointer, so they must outlive the form's use of them.
 */
#include "test_main_form.h"

#include <QDir>

#include "market/company_file.h"
#include "support/recording_host.h"

namespace {
MainFormSetup SetupFor(ScriptedDialogs& dialogs, GameFileStore* files, QString helpFile, ClockTime* now,
                       bool showStart) {
  MainFormSetup setup;
  setup.dialogs = &dialogs;
  setup.gameFiles = files;
  setup.helpFile = std::move(helpFile);
  // Reads through the pointer at each call, so a test that changes now moves the form's clock at
  // once.
  setup.clock = [now] { return *now; };
  setup.openSound = false;
  setup.showStart = showStart;
  return setup;
}
}  // namespace

TestMainForm::TestMainForm(ScriptedDialogs& dialogs, GameFileStore* files, QString helpFile, bool showStart)
    : TMainForm(SetupFor(dialogs, files, std::move(helpFile), &now, showStart)) {}

QString WriteTestMarket(const QString& folder, const std::vector<std::string>& names) {
  RecordingHost host;
  GameContext context(host);
  // Wednesday 3 January of year 1.
  DateC wednesday;
  wednesday.NextDay();
  wednesday.NextDay();
  wednesday.RefreshText();
  std::vector<std::unique_ptr<CompanyC>> companies;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto company = std::make_unique<CompanyC>(context);
    company->sName = names[i];
    company->Stock.sSymbol = "SYM" + std::to_string(i);
    // Every day gets the same date and a flat price that tells companies apart: the third one, i =
    // 2, stands at 22.
    for (auto& day : company->Stock.DailyRecords) {
      day.Date = wednesday;
      day.dHigh = day.dLow = day.dClose = 20.0 + static_cast<double>(i);
      day.liVolume = 1000;
    }
    company->Stock.dLastTrade = 20.0 + static_cast<double>(i);
    companies.push_back(std::move(company));
  }
  QString path = QDir(folder).filePath(QStringLiteral("test.cos"));
  std::string error;
  WriteCompanyFile(path.toStdString(), companies, "test market", error);
  return path;
}
