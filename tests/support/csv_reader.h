#pragma once
// A CSV reader for the tests, written from RFC 4180 apart from the game's
// writer: records end with CR LF, fields split at commas, a field in double
// quotes may hold commas, line breaks and doubled quotes. False for text
// that breaks those rules (a bare quote, a record not ended by CR LF).
#include <string>
#include <vector>

using CsvRows = std::vector<std::vector<std::string>>;

inline bool ReadCsv(const std::string& text, CsvRows& rows) {
  rows.clear();
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) return false;
        if (text[i] != '"') {
          field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        if (text[i] == '"') return false;
        field += text[i++];
      }
    }
    record.push_back(field);
    field.clear();
    if (i < text.size() && text[i] == ',') {
      ++i;
      continue;
    }
    if (text.compare(i, 2, "\r\n") != 0) return false;
    i += 2;
    rows.push_back(record);
    record.clear();
  }
  return true;
}
