#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TextField;

/// Stars out listed words in the names of saves, whatever their case and also inside longer words. Main thread only.
class SaveNameFilter {
 public:
  static constexpr std::string_view DictionaryAsset = "Compliance/save_name_sensitive_words";

  /// One entry to a line.
  explicit SaveNameFilter(std::string_view wordList);

  /// Entries that differ only in case count once.
  int WordCount() const { return wordCount; }
  std::string Mask(std::string_view value) const;

  /// Masks with the game's own list. Without one, the whole name becomes stars.
  static std::string ForStore(std::string_view value);
  /// From now on the field masks itself while it is edited.
  static void BindLive(TextField& input);

 private:
  struct TrieNode {
    std::map<char32_t, std::size_t> edges;
    bool endsWord = false;
  };

  void Add(std::u32string_view word);
  std::size_t LongestMatch(std::u32string_view text) const;

  /// In capitals. The first node is the root.
  std::vector<TrieNode> trie{TrieNode()};
  int wordCount = 0;
};
