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

/// The culture-independent capital of a code unit. Halves of a pair stay as they are.
char16_t Upper(char16_t unit) {
  const char32_t upper = Utf8::ToUpper(unit);
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : unit;
}

/// Remembers what was really typed under a field's stars, so that a word is still known when part of it is hidden.
class LiveMask {
 public:
  explicit LiveMask(TextField& input) : field(input), raw(Utf8::ToUtf16(input.Text())), previous(raw) {}

  void OnEdit(const std::string& text) {
    const std::u16string value = Utf8::ToUtf16(text);
    if (value == previous) return;
    RepeatEditInRaw(value);

    const std::u16string masked = Utf8::ToUtf16(SaveNameFilter::ForStore(Utf8::FromUtf16(raw)));
    previous = value;
    for (std::size_t i = 0; i < masked.size(); ++i) {
      if (masked[i] == Star) previous[i] = Star;
    }
    if (previous != value) Show(text);
  }

 private:
  /// Puts `previous` in the field in place of the edited text, with the caret and the selection at the same code
  /// units: where a character beyond U+FFFF became two stars, the characters after it move one place on.
  void Show(const std::string& edited) {
    const std::u32string characters = Utf8::Decode(edited);
    const auto kept = [&](int position) {
      const auto before = std::u32string_view(characters).substr(0, position);
      const auto units =
          static_cast<std::size_t>(std::ranges::count_if(before, [](char32_t c) { return c > 0xFFFF; })) +
          before.size();
      return Utf8::Length(Utf8::FromUtf16(std::u16string_view(previous).substr(0, units)));
    };
    const TextField::Selection selection = field.Selected();
    field.SetText(Utf8::FromUtf16(previous));
    field.Select({kept(selection.anchor), kept(selection.focus)});
  }

  /// The edit is whatever lies between the beginning and the end that the two texts share.
  void RepeatEditInRaw(const std::u16string& value) {
    const auto prefix = std::ranges::mismatch(previous, value).in1 - previous.begin();
    const auto suffix =
        std::mismatch(previous.rbegin(), previous.rend() - prefix, value.rbegin(), value.rend() - prefix).first -
        previous.rbegin();
    raw.replace(raw.begin() + prefix, raw.end() - suffix, value.begin() + prefix, value.end() - suffix);
  }

  TextField& field;
  /// In code units, always as long as `previous`, which is what the field last showed.
  std::u16string raw;
  std::u16string previous;
};

}  // namespace

SaveNameFilter::SaveNameFilter(std::string_view wordList) {
  for (std::size_t start = 0; start < wordList.size();) {
    const std::size_t end = std::min(wordList.find_first_of("\r\n", start), wordList.size());
    std::string_view word = Utf8::Trim(wordList.substr(start, end - start));
    while (word.starts_with(ByteOrderMark)) word.remove_prefix(ByteOrderMark.size());
    if (!word.empty()) Add(Utf8::ToUtf16(word));
    start = end + 1;
  }
}

void SaveNameFilter::Add(std::u16string_view word) {
  std::size_t at = 0;
  for (const char16_t unit : word) {
    at = trie[at].edges.try_emplace(Upper(unit), trie.size()).first->second;
    if (at == trie.size()) trie.emplace_back();
  }
  if (!std::exchange(trie[at].endsWord, true)) ++wordCount;
}

std::size_t SaveNameFilter::LongestMatch(Utf8::Utf16Reader text) const {
  std::size_t longest = 0;
  for (std::size_t at = 0, length = 0; !text.AtEnd(); text.Advance()) {
    const auto edge = trie[at].edges.find(Upper(text.Unit()));
    if (edge == trie[at].edges.end()) break;
    at = edge->second;
    ++length;
    if (trie[at].endsWord) longest = length;
  }
  return longest;
}

std::string SaveNameFilter::Mask(std::string value) const {
  // A first pass that copies nothing, since most names hold no listed word.
  bool matched = false;
  for (Utf8::Utf16Reader start(value); !matched && !start.AtEnd(); start.Advance()) matched = LongestMatch(start) > 0;
  if (!matched) return value;

  // The walks read the name's own units, never the stars already placed.
  std::u16string masked = Utf8::ToUtf16(value);
  std::size_t i = 0;
  for (Utf8::Utf16Reader start(value); !start.AtEnd(); start.Advance(), ++i)
    std::fill_n(&masked[i], LongestMatch(start), Star);
  return Utf8::FromUtf16(masked);
}

std::string SaveNameFilter::ForStore(std::string value) {
  if (value.empty()) return value;
  const SaveNameFilter* filter = BuiltIn();
  if (!filter) Log::Error("Save-name dictionary is missing; masking the full name.");
  if (!filter || filter->WordCount() == 0) return std::string(Utf8::Utf16Length(value), Star);
  return filter->Mask(std::move(value));
}

void SaveNameFilter::BindLive(TextField& input) {
  // Shared, because an event calls copies of its handlers.
  input.Changed.Subscribe(input,
                          [mask = std::make_shared<LiveMask>(input)](const std::string& text) { mask->OnEdit(text); });
}
