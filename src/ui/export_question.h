#pragma once
// The question File > Export asks and its answer.
#include <QStringList>
#include <vector>

// What the Export command offers: the tables, which of them are a company's,
// and the companies to choose from.
struct ExportQuestion {
  QStringList tables;
  std::vector<bool> ofCompany;
  QStringList companies;
};
// The table and, for a company's table, the company chosen (indexes).
struct ExportAnswer {
  int table = 0;
  int company = 0;
};
