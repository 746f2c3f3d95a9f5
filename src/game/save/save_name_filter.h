#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/utf8.h"

class TextField;

/// Stars out listed words in the names of saves, whatever their case and also inside longer words. Names are matched
/// and starred in UTF-16 code units, as other platforms count them: a character beyond U+FFFF becomes two stars.
/// Main thread only.
class SaveNameFilter {
 public:
  static constexpr std::string_view DictionaryAsset = "Compliance/save_name_sensitive_words";

  /// One entry to a line.
  explicit SaveNameFilter(std::string_view wordList);

  /// Entries that differ only in case count once.
  int WordCount() const { return wordCount; }
  /// Hands the name itself back, without a copy, when nothing in it is listed.
  std::string Mask(std::string value) const;

  /// Masks with the game's own list. Without one, the whole name becomes stars.
  static std::string ForStore(std::string value);
  /// From now on the field masks itself while it is edited.
  static void BindLive(TextField& input);

 private:
  struct TrieNode {
    std::map<char16_t, std::size_t> edges;
    bool endsWord = false;
  };

  void Add(std::u16string_view word);
  /// In code units, from the reader's place on.
  std::size_t LongestMatch(Utf8::Utf16Reader text) const;

  /// In capitals. The first node is the root.
  std::vector<TrieNode> trie{TrieNode()};
  int wordCount = 0;
};
