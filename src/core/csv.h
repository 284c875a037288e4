#pragma once
// Comma-separated values as RFC 4180 writes them: fields joined by commas,
// records ended by CR LF, and a field that holds a comma, a quote, a CR or
// an LF (or starts or ends with a space) put in double quotes with each
// quote doubled.
#include <string>
#include <string_view>
#include <vector>

std::string CsvField(std::string_view field);
std::string CsvRecord(const std::vector<std::string>& fields);

// A header row and the rows below it.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

std::string CsvText(const CsvTable& table);
