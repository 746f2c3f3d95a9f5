/*
 * Holds typed values by key in one map and turns it into lines of text and back. Getters and
 * setters touch only the map: a change reaches the disk with `Save`, and `Load` throws away what
 * was not saved. A value's type is the variant's alternative in memory and the first word of its
 * line in the file, so it survives the round trip.
 */
#include "platform/system/preferences.h"

#include <cerrno>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "platform/core/log.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

// One entry to a line: `int KEY = 3`, `float KEY = 0.8` or `text KEY = words`.
namespace Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

// The first one in a line ends the key, so a key must not contain it, while a text may. The `Line`
// functions spell it out in their formats and must change with it.
constexpr std::string_view Equals = " = ";
/// Far above what the options and the few other values take, which is under a kilobyte.
constexpr std::size_t LargestFile = 1 << 20;

// Sorted, so the file lists its entries by key. `std::less<>` lets a `string_view` be looked up
// without building a string.
std::map<std::string, Value, std::less<>> values;

std::filesystem::path FilePath() { return Application::DataFolder() / "preferences.txt"; }

// The type must match exactly, with no conversion: an int of 3 asked for as a float gives the
// fallback.
template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

// A raw line break would end the entry early. Backslashes are doubled so that a backslash followed
// by an n in the text does not come back as a line break.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '\n') escaped += '\\';
    escaped += c == '\n' ? 'n' : c;
  }
  return escaped;
}

std::string Unescape(std::string_view escaped) {
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept. An escaped character other
    // than n stands for itself.
    const bool isEscape = escaped[i] == '\\' && i + 1 < escaped.size();
    if (isEscape) ++i;
    text += isEscape && escaped[i] == 'n' ? '\n' : escaped[i];
  }
  return text;
}

template <class T>
std::optional<Value> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must take up the whole text: "3x", or "0.8" for an int, is refused, as is one out
  // of range.
  return error == std::errc() && end == text.data() + text.size() ? std::optional<Value>(number) : std::nullopt;
}

std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
  if (type == "int") return ParseNumber<int>(text);
  if (type == "float") return ParseNumber<float>(text);
  if (type == "text") return Unescape(text);
  return std::nullopt;
}

// For `int KEY = 3`, `space` is 3 and `equals` is 7: the type is the first 3 characters, the key
// the 3 from index 4, the value what follows from index 10.
void LoadLine(std::string_view line) {
  const std::size_t space = line.find(' ');
  const std::size_t equals = line.find(Equals);
  // The separator starts with a space itself, so in `int = 3` both are 3: there is no key, and the
  // line is skipped.
  if (equals == line.npos || space >= equals) return;
  if (auto value = ParseValue(line.substr(0, space), line.substr(equals + Equals.size()))) {
    // Of two lines with the same key, the later readable one wins.
    values[std::string(line.substr(space + 1, equals - space - 1))] = std::move(*value);
  }
}

std::string Line(std::string_view key, int value) { return fmt::format("int {} = {}\n", key, value); }
std::string Line(std::string_view key, float value) { return fmt::format("float {} = {}\n", key, value); }
std::string Line(std::string_view key, const std::string& value) {
  return fmt::format("text {} = {}\n", key, Escape(value));
}

}  // namespace

bool Has(std::string_view key) { return values.contains(key); }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

// Setting a key also replaces its type.
void SetInt(std::string_view key, int value) { values[std::string(key)] = value; }
void SetFloat(std::string_view key, float value) { values[std::string(key)] = value; }
void SetString(std::string_view key, std::string_view value) { values[std::string(key)] = std::string(value); }
void Delete(std::string_view key) { values.erase(std::string(key)); }

void Load() {
  values.clear();
  // Where another copy may be writing too, a temporary file may be its write under way.
  if (Application::DataFolderLocked()) {
    Files::RemoveStaged(FilePath().parent_path(), [](std::string_view file) { return file == FilePath().filename(); });
  }
  const Result<std::string> read = Files::ReadPlain(FilePath(), LargestFile);
  // A missing file is normal on a first run and goes unmentioned. After other failures too, the
  // map simply stays empty.
  if (!read && read.Why().error != ENOENT) {
    Log::Warning("Could not read {}: {}; starting with the defaults", FilePath().string(), read.Why().reason);
  }
  std::istringstream file(read ? *read : std::string());
  for (std::string line; std::getline(file, line);) LoadLine(line);
}

void Save() {
  std::string file;
  for (const auto& entry : values) {
    // The type held by the entry picks the `Line` overload.
    file += std::visit([&](const auto& value) { return Line(entry.first, value); }, entry.second);
  }
  // A failed write is only logged; the values stay in memory.
  if (!Files::WriteAtomically(FilePath(), file)) Log::Warning("Could not write {}", FilePath().string());
}

}  // namespace Preferences
