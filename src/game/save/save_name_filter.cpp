#include "game/save/save_name_filter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/canvas/text_field.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/text/utf8.h"

namespace {

constexpr char Star = '*';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Null while the game's list is missing.
const SaveNameFilter* BuiltIn() {
  static std::shared_ptr<TextAsset> madeFrom;
  static std::optional<SaveNameFilter> builtIn;
  const auto list = Resources::Load<TextAsset>(SaveNameFilter::DictionaryAsset);
  if (!list) return nullptr;
  if (std::exchange(madeFrom, list) != list) builtIn.emplace(list->text);
  return &*builtIn;
}

/// Remembers what was really typed under a field's stars, so that a word is still known when part of it is hidden.
class LiveMask {
 public:
  explicit LiveMask(TextField& input) : field(input), raw(Utf8::Decode(input.Text())), previous(raw) {}

  void OnEdit(const std::string& text) {
    const std::u32string value = Utf8::Decode(text);
    if (value == previous) return;
    RepeatEditInRaw(value);

    const std::u32string masked = Utf8::Decode(SaveNameFilter::ForStore(Utf8::Encode(raw)));
    previous = value;
    for (std::size_t i = 0; i < masked.size(); ++i) {
      if (masked[i] == Star) previous[i] = Star;
    }
    if (previous != value) field.SetText(Utf8::Encode(previous));
  }

 private:
  /// The edit is whatever lies between the beginning and the end that the two texts share.
  void RepeatEditInRaw(const std::u32string& value) {
    const auto prefix = std::ranges::mismatch(previous, value).in1 - previous.begin();
    const auto suffix =
        std::mismatch(previous.rbegin(), previous.rend() - prefix, value.rbegin(), value.rend() - prefix).first -
        previous.rbegin();
    raw.replace(raw.begin() + prefix, raw.end() - suffix, value.begin() + prefix, value.end() - suffix);
  }

  TextField& field;
  /// Always as long as `previous`, which is what the field last showed.
  std::u32string raw;
  std::u32string previous;
};

}  // namespace

SaveNameFilter::SaveNameFilter(std::string_view wordList) {
  for (std::size_t start = 0; start < wordList.size();) {
    const std::size_t end = std::min(wordList.find_first_of("\r\n", start), wordList.size());
    std::string_view word = Utf8::Trim(wordList.substr(start, end - start));
    while (word.starts_with(ByteOrderMark)) word.remove_prefix(ByteOrderMark.size());
    if (!word.empty()) Add(Utf8::Decode(word));
    start = end + 1;
  }
}

void SaveNameFilter::Add(std::u32string_view word) {
  std::size_t at = 0;
  for (const char32_t character : word) {
    at = trie[at].edges.try_emplace(Utf8::ToUpper(character), trie.size()).first->second;
    if (at == trie.size()) trie.emplace_back();
  }
  if (!std::exchange(trie[at].endsWord, true)) ++wordCount;
}

std::size_t SaveNameFilter::LongestMatch(std::u32string_view text) const {
  std::size_t longest = 0;
  for (std::size_t at = 0, length = 0; length < text.size();) {
    const auto edge = trie[at].edges.find(Utf8::ToUpper(text[length++]));
    if (edge == trie[at].edges.end()) break;
    at = edge->second;
    if (trie[at].endsWord) longest = length;
  }
  return longest;
}

std::string SaveNameFilter::Mask(std::string_view value) const {
  const std::u32string name = Utf8::Decode(value);
  std::u32string masked = name;
  for (std::size_t i = 0; i < name.size(); ++i) {
    std::fill_n(&masked[i], LongestMatch(std::u32string_view(name).substr(i)), Star);
  }
  return Utf8::Encode(masked);
}

std::string SaveNameFilter::ForStore(std::string_view value) {
  if (value.empty()) return {};
  const SaveNameFilter* filter = BuiltIn();
  if (!filter) Log::Error("Save-name dictionary is missing; masking the full name.");
  return filter && filter->WordCount() > 0 ? filter->Mask(value) : std::string(Utf8::Length(value), Star);
}

void SaveNameFilter::BindLive(TextField& input) {
  // Shared, because an event calls copies of its handlers.
  input.Changed.Subscribe(input,
                          [mask = std::make_shared<LiveMask>(input)](const std::string& text) { mask->OnEdit(text); });
}
