/*
 * Parses the whole text once into rows by key and a map from language code to column; lookups then
 * only search these maps. The returned pointers point into the table, which nothing changes after
 * construction, so they last as long as it does.
 */
#include "game/services/string_table.h"

#include <utility>

#include "platform/text/utf8.h"

namespace {

void UnescapeLineBreaks(std::string& text) {
  constexpr std::string_view Escape = "\\n";
  // The search resumes at the new line break, which cannot match again, so the loop ends.
  for (auto at = text.find(Escape); at != std::string::npos; at = text.find(Escape, at)) {
    text.replace(at, Escape.size(), "\n");
  }
}

}  // namespace

StringTable::StringTable(std::string_view csv) {
  std::vector<Row> rows = ParseCsv(csv);
  if (rows.empty()) return;

  for (std::size_t i = 0; i < rows[0].size(); ++i) columns[std::string(Utf8::Trim(rows[0][i]))] = i;
  // Without an "en" heading, column 1 stands in for English.
  if (const auto english = columns.find("en"); english != columns.end()) englishColumn = english->second;

  rows.erase(rows.begin());
  for (Row& row : rows) {
    // ParseCsv gives each row at least one cell, so row[0] exists even for a blank line, whose
    // empty key is skipped.
    const std::string key(Utf8::Trim(row[0]));
    if (key.empty() || row[0].starts_with('#')) continue;
    for (std::size_t i = 1; i < row.size(); ++i) UnescapeLineBreaks(row[i]);
    // A repeated key replaces the earlier row.
    table[key] = std::move(row);
  }
}

std::vector<StringTable::Row> StringTable::ParseCsv(std::string_view csv) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endRow = [&] { endCell(), rows.push_back(std::exchange(row, {})); };

  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    // Inside quotes a doubled quote is one literal quote: "say ""hi""" gives say "hi".
    if (quoted && csv.substr(i).starts_with("\"\"")) {
      cell += csv[i++];
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      endCell();
    } else if (!quoted && c == '\n') {
      endRow();
    } else if (quoted || c != '\r') {
      cell += c;
    }
  }
  // Ends a last row that has no line break; after a final line break both are empty and no extra
  // row appears.
  if (!cell.empty() || !row.empty()) endRow();
  return rows;
}

const std::string* StringTable::Cell(std::string_view key, std::string_view code) const {
  const auto column = columns.find(code);
  return column == columns.end() ? nullptr : CellAt(key, column->second);
}

const std::string* StringTable::Lookup(std::string_view key, std::string_view code) const {
  for (const std::string* text : {Cell(key, code), CellAt(key, englishColumn)}) {
    if (text && !text->empty()) return text;
  }
  return nullptr;
}

std::vector<std::string> StringTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(table.size());
  for (const auto& [key, row] : table) keys.push_back(key);
  return keys;
}

const std::string* StringTable::CellAt(std::string_view key, std::size_t column) const {
  const auto row = table.find(key);
  return row != table.end() && column < row->second.size() ? &row->second[column] : nullptr;
}
