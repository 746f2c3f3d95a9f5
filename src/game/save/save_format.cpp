/*
 * Turns a run into the bytes of a save and back. `Writer` collects the tagged sections into a
 * body, and `Pack` compresses it behind the header. `Unpack` goes the other way, while
 * `UnpackHeader` stops before the body, so that listing a save inflates nothing. Damage comes back
 * as a `Failure`, found by asking the reader after a run of reads.
 */
#include "game/save/save_format.h"

#include <chrono>

#include "game/save/save_name_filter.h"
#include "game/services/loc.h"
#include "platform/system/gzip.h"
#include "platform/text/utf8.h"

namespace SaveSystem {
namespace {

constexpr int FirstNamedVersion = 5;
constexpr int FirstPlayableVersion = 14;
constexpr std::size_t TypicalBodySize = 65'536;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// From the start of the year 1.
constexpr std::int64_t SecondsTo1970 = 62'135'596'800;

/// Bytes that are not UTF-8 come back as U+FFFD, so that the name is written back as text.
std::string Cut(std::string_view name) {
  // No character takes more than four bytes.
  const std::u32string characters = Utf8::Decode(name.substr(0, 4 * LongestName));
  return Utf8::Encode(std::u32string_view(characters).substr(0, LongestName));
}

// The order of these fields is the format, and `ReadHeader` must take them in the same one. The
// name stands last, where files from before version 5 have none.
void WriteHeader(ByteWriter& file, const Header& header) {
  file.Raw(Magic);
  file.Int32(Version);
  file.String(header.worldId);
  file.Float(header.playTime);
  file.Int32(header.money);
  file.Int64(header.savedTicks);
  file.Int32(header.roomsFound);
  file.Int32(header.roomsTotal);
  file.Int32(header.notesRead);
  file.String(header.name);
}

Result<Header> ReadHeader(ByteReader& file) {
  if (file.Raw(Magic.size()) != Magic) return Failure{"not a save file"};
  Header header;
  header.version = file.Int32();
  header.worldId = file.String();
  header.playTime = ReachablePlayTime(file.Float());
  header.money = file.Int32();
  header.savedTicks = file.Int64();
  header.roomsFound = file.Int32();
  header.roomsTotal = file.Int32();
  header.notesRead = file.Int32();
  if (header.version >= FirstNamedVersion) header.name = Cut(file.String());
  if (file.Failed()) return Failure{"the header ends early"};
  return header;
}

Result<> ReadSections(ByteReader body, Data& data) {
  if (body.Raw(Magic.size()) != Magic) return Failure{"bad body"};
  for (std::size_t left = body.Count(); left > 0 && !body.Failed(); --left) {
    // A tag that comes twice keeps its last section. The loop also ends on a failed read, so a
    // damaged count cannot keep it turning.
    std::string& section = data.sections[body.String()];
    section = body.Raw(body.Count());
  }
  if (body.Failed()) return Failure{"the body ends early"};
  return {};
}

}  // namespace

float ReachablePlayTime(float seconds) {
  // NaN needs the test of its own, because `clamp` would pass it through. -5 gives 0, and
  // 20,000,000 gives 16,777,216.
  return std::isfinite(seconds) ? std::clamp(seconds, 0.f, LongestPlayTime) : 0;
}

bool Header::Playable() const { return version >= FirstPlayableVersion; }

// 621,355,968,000,000,000 ticks are 62,135,596,800 seconds, which gives 0, the start of 1970.
std::time_t Header::Saved() const { return savedTicks / Ticks::period::den - SecondsTo1970; }

void Header::SetSavedNow() {
  const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  savedTicks = (since1970 + std::chrono::seconds(SecondsTo1970)).count();
}

// Slots count from 0, so an unnamed save in slot 0 is shown with the number 1. A name is masked
// here as well, whatever the file holds.
std::string Header::Title(int slot) const {
  return name.empty() ? Loc::F("save.slot", slot + 1) : SaveNameFilter::ForStore(name);
}

std::optional<ByteReader> Data::Section(std::string_view tag) const {
  const auto found = sections.find(tag);
  return found == sections.end() ? std::nullopt : std::optional(ByteReader(found->second));
}

Writer::Writer(std::size_t bulk) {
  body.Reserve(TypicalBodySize + bulk);
  body.Raw(Magic);
  // Holds the place of the section count, right behind the magic, where `Section` patches it.
  body.Count(0);
}

void Writer::Section(std::string_view tag, const std::function<void(ByteWriter&)>& fill) {
  body.String(tag);
  // The length is known only after `fill` has run, so a zero keeps its place. `start` is taken
  // behind that zero, and the length therefore leaves itself out.
  const std::size_t lengthAt = body.Size();
  body.Count(0);
  const std::size_t start = body.Size();
  fill(body);
  body.PatchCount(lengthAt, body.Size() - start);
  // Patched after each section, so the body is complete at any point between two of them.
  body.PatchCount(Magic.size(), ++sections);
}

std::string Writer::ToArray() && { return std::move(body).Take(); }

void Write(ByteWriter& writer, Vec3 vector) { writer.Floats({{vector.x, vector.y, vector.z}}); }
void Write(ByteWriter& writer, Quat rotation) { writer.Floats({{rotation.x, rotation.y, rotation.z, rotation.w}}); }

// Braces, unlike parentheses, evaluate from left to right.
Vec3 ReadVector3(ByteReader& reader) { return Vec3{reader.Float(), reader.Float(), reader.Float()}; }

Quat ReadQuaternion(ByteReader& reader) {
  // The file holds x, y, z, w, but the constructor takes w first, so these three must be read
  // before it.
  const Vec3 xyz = ReadVector3(reader);
  return {reader.Float(), xyz};
}

std::string Pack(const Header& header, std::string_view body) {
  ByteWriter file;
  WriteHeader(file, header);
  file.Raw(Gzip::Compress(body));
  return std::move(file).Take();
}

Result<Header> UnpackHeader(std::string_view file) {
  ByteReader reader(file);
  return ReadHeader(reader);
}

Result<Data> Unpack(std::string_view file) {
  ByteReader reader(file);
  const Result<Header> header = ReadHeader(reader);
  if (!header) return header.Why();
  // The header stores no length of its own; what the reader has consumed gives it, and must be
  // measured before the rest is taken. With 100 bytes of header, 900 of gzip and 50 behind them,
  // `fileSize` is 1000.
  const std::size_t headerSize = file.size() - reader.Remaining();
  std::size_t packedSize = 0;
  const Result<std::string> body = Gzip::Inflate(reader.Raw(reader.Remaining()), LargestSave, &packedSize);
  if (!body) return body.Why();
  Data data{.header = *header, .fileSize = headerSize + packedSize};
  if (const Result<> read = ReadSections(ByteReader(*body), data); !read) return read.Why();
  return data;
}

}  // namespace SaveSystem
