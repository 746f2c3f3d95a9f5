#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A row of texts for each key and a column for each language, read from comma-separated text. The first row names the
/// languages, a row that begins with # is a comment, and \n in a text is a line break.
class StringTable {
 public:
  explicit StringTable(std::string_view csv);

  /// Null when the key or the language is unknown, or the row is too short.
  const std::string* Cell(std::string_view key, std::string_view code) const;
  /// The language's text, else the English one; null when both are empty.
  const std::string* Lookup(std::string_view key, std::string_view code) const;
  std::vector<std::string> Keys() const;

 private:
  using Row = std::vector<std::string>;

  static std::vector<Row> ParseCsv(std::string_view csv);
  const std::string* CellAt(std::string_view key, std::size_t column) const;

  std::map<std::string, Row, std::less<>> table;
  std::map<std::string, std::size_t, std::less<>> columns;
  std::size_t englishColumn = 1;
};
