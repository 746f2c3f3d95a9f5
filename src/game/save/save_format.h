#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "platform/system/bytes.h"

struct SavedRun;

/// The container of a save: a plain header, then a gzip body of tagged sections. See docs/save-format.md.
namespace SaveSystem {

inline constexpr int Version = 16;
inline constexpr std::string_view Magic = "KVL1";
/// In characters: as many as the save-name sheet takes. A longer name is cut when it is read.
inline constexpr std::size_t LongestName = 20;
/// In bytes, both for the file and for its body once inflated.
inline constexpr std::size_t LargestSave = 256 << 20;

/// Seconds in a float stop counting one by one at 2^24, so no run plays longer.
inline constexpr float LongestPlayTime = 1 << 24;
/// A play time as read, brought within what a run can reach.
float ReachablePlayTime(float seconds);

struct Header {
  /// An older save is listed but cannot be continued.
  bool Playable() const;
  std::time_t Saved() const;
  void SetSavedNow();
  /// What to call the slot on a screen.
  std::string Title(int slot) const;

  int version = Version;
  std::string worldId;
  float playTime = 0;
  int money = 0;
  /// UTC, in units of 100 ns since the year 1 began.
  std::int64_t savedTicks = 0;
  int roomsFound = 0;
  int roomsTotal = 0;
  int notesRead = 0;
  std::string name;
};

/// A save with its body inflated and split up.
struct Data {
  /// The reader lasts as long as this does.
  std::optional<ByteReader> Section(std::string_view tag) const;

  Header header;
  std::map<std::string, std::string, std::less<>> sections;
  /// In bytes, to the end of the body: any that follow in the file are ignored.
  std::size_t fileSize = 0;
  /// The sections decoded, once a read has checked them, so that applying them need not decode them again.
  std::shared_ptr<const SavedRun> run;
};

/// Builds a body.
class Writer {
 public:
  /// Makes room for a typical body and this many bytes more.
  explicit Writer(std::size_t bulk = 0);

  void Section(std::string_view tag, const std::function<void(ByteWriter&)>& fill);
  std::string ToArray() &&;

 private:
  ByteWriter body;
  int sections = 0;
};

void Write(ByteWriter& writer, Vec3 vector);
void Write(ByteWriter& writer, Quat rotation);
Vec3 ReadVector3(ByteReader& reader);
Quat ReadQuaternion(ByteReader& reader);

// Between a save and the bytes of its file. Any thread.
/// Always in the current version, whatever the header says.
std::string Pack(const Header& header, std::string_view body);
Result<Header> UnpackHeader(std::string_view file);
/// Does not look inside the sections.
Result<Data> Unpack(std::string_view file);

}  // namespace SaveSystem
