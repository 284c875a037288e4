/*
 * Builds CSV text in layers: a table is its header record and then its row records, and a record
 * is its fields, quoted where needed.
 */
#include "core/csv.h"

std::string CsvField(std::string_view field) {
  // An empty field stays unquoted; testing for it first also keeps front and back off an empty
  // view.
  const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quoted) return std::string(field);
  std::string text = "\"";
  for (const char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + "\"";
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    text += CsvField(fields[i]);
  }
  return text + "\r\n";
}

std::string CsvText(const CsvTable& table) {
  std::string text = CsvRecord(table.header);
  for (const auto& row : table.rows) text += CsvRecord(row);
  return text;
}
