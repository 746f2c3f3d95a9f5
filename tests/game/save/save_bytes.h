#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/system/gzip.h"

// Spells out saves byte by byte, without the game's own writer.

/// Numbers as they lie in memory, one after another.
template <class... Numbers>
std::string Bytes(Numbers... numbers) {
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A string of fewer than 128 bytes.
inline std::string Str(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }

inline std::string Tagged(std::string_view tag, const std::string& bytes) {
  return Str(tag) + Bytes(static_cast<int>(bytes.size())) + bytes;
}

using Sections = std::map<std::string, std::string, std::less<>>;

inline std::string BodyOf(const Sections& sections) {
  std::string body = "KVL1" + Bytes(static_cast<int>(sections.size()));
  for (const auto& [tag, bytes] : sections) body += Tagged(tag, bytes);
  return body;
}

/// Of a save without a name, whose money tells it from others.
inline std::string HeaderOf(int money, int version = 16, std::string_view world = "gen-7") {
  return "KVL1" + Bytes(version) + Str(world) + Bytes(0.0f, money, 0L, 0, 0, 0) + (version > 4 ? Str("") : "");
}

inline std::string FileWith(const Sections& sections, int money = 0) {
  return HeaderOf(money) + Gzip::Compress(BodyOf(sections));
}
