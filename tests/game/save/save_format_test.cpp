/*
 * Pins down the bytes of a save and the way they are read back. The first tests cover the
 * container: a plain header, then a compressed body of tagged sections, with the reason given for
 * a damaged file. The later ones hand sections straight to SavedRun::Decode, which checks their
 * counts and lengths and translates what older versions wrote. Expected bytes are spelled out by
 * hand, so that a change in the writer cannot hide behind the same change in the reader.
 */
#include "game/save/save_format.h"

#include <gmock/gmock.h>

#include "game/save/save_bytes.h"
#include "game/save/saved_run.h"

namespace {

using testing::ElementsAre;

const std::string Unturned = Bytes(0.f, 0.f, 0.f, 1.f);

// The header carries a version and nothing else, so a test can choose how old the sections are
// taken to be.
Result<SavedRun> Decode(const Sections& sections, int version = 16) {
  return SavedRun::Decode({{.version = version}, sections});
}

TEST(SaveFormat, IsExactToTheByte) {
  SaveSystem::Writer writer;
  writer.Section("pose", [](ByteWriter& out) {
    SaveSystem::Write(out, Vec3(1, 2, 3));
    // The constructor takes w first, while the file holds x, y, z, w: 4, 5, 6, 7.
    SaveSystem::Write(out, Quat(7, 4, 5, 6));
  });
  writer.Section("empty", [](ByteWriter&) {});
  const std::string body = std::move(writer).ToArray();
  EXPECT_EQ(body, "KVL1" + Bytes(2) + Tagged("pose", Bytes(1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f)) + Tagged("empty", ""));

  // Past 127 a length takes two bytes: 200 is 72 + 128, written as 0xC8 (72 with the top bit set)
  // and then 0x01.
  const std::string name(200, 'x');
  const std::string file = SaveSystem::Pack({3, "gen-12", 1.5f, 850, 638'396'640'000'000'000, 2, 9, 4, name}, body);
  const std::string header =
      "KVL1" + Bytes(16) + "\6gen-12" + Bytes(1.5f, 850, 638'396'640'000'000'000, 2, 9, 4) + "\xC8\x01" + name;
  EXPECT_EQ(file.substr(0, header.size() + 2), header + "\x1F\x8B");
  EXPECT_EQ(*Gzip::Inflate(file.substr(header.size()), body.size()), body);

  const Result<SaveSystem::Data> read = SaveSystem::Unpack(file);
  ASSERT_TRUE(read);
  // Pack writes the name whole; it is cut on reading.
  EXPECT_EQ(read->header.name, name.substr(0, SaveSystem::LongestName));
  // Ticks are tenths of a microsecond since year 1: less 621,355,968,000,000,000 for 1970 and
  // divided by ten million, they give these Unix seconds.
  EXPECT_EQ(read->header.Saved(), 1'704'067'200);  // As 2024 began.
  ByteReader pose = read->Section("pose").value();
  EXPECT_EQ(SaveSystem::ReadVector3(pose), Vec3(1, 2, 3));
  EXPECT_EQ(SaveSystem::ReadQuaternion(pose), Quat(7, 4, 5, 6));
}

TEST(SaveFormat, ListsOlderVersionsAndLetsALaterSectionWin) {
  const std::string body = Gzip::Compress("KVL1" + Bytes(2) + Tagged("twice", "first") + Tagged("twice", "second"));
  // Version 4 has no name in its header, and 5 does. A file too old to play still unpacks, with
  // Playable telling the difference.
  for (const auto& [version, playable] : {std::pair{4, false}, {5, false}, {13, false}, {14, true}}) {
    const Result<SaveSystem::Data> read = SaveSystem::Unpack(HeaderOf(0, version) + body);
    ASSERT_TRUE(read) << version;
    EXPECT_EQ(read->header.Playable(), playable) << version;
    EXPECT_EQ(read->sections.at("twice"), "second");
  }
}

TEST(SaveFormat, SaysWhyAFileIsDamaged) {
  const auto withBody = [](const std::string& body) { return HeaderOf(0) + Gzip::Compress(body); };
  const std::string sound = FileWith({});
  // The cut at 20 bytes falls inside the money, which follows 4 bytes of mark, 4 of version, 6 of
  // world and 4 of play time. The five 0x80 bytes are a length whose last byte still announces
  // another. The 256 MiB of zeros compress well but go past the limit on unpacked size.
  const std::pair<std::string, std::string> cases[]{
      {"KVL2" + sound.substr(4), "not a save file"},
      {sound.substr(0, 20), "the header ends early"},
      {sound.substr(0, sound.size() - 1), "compressed data ends early"},
      {withBody("KVL2" + Bytes(0)), "bad body"},
      {withBody("KVL1" + Bytes(-1)), "the body ends early"},
      {withBody("KVL1" + Bytes(2) + Tagged("one", "")), "the body ends early"},
      {withBody("KVL1" + Bytes(1) + Str("tag") + Bytes(-1)), "the body ends early"},
      {withBody("KVL1" + Bytes(1) + Str("tag") + Bytes(4) + "abc"), "the body ends early"},
      {withBody("KVL1" + Bytes(1) + "\x80\x80\x80\x80\x80" + Bytes('\0', 0)), "the body ends early"},
      {withBody(BodyOf({}) + std::string(256 << 20, '\0')), "compressed data is too large"},
  };
  for (const auto& [file, reason] : cases) EXPECT_EQ(SaveSystem::Unpack(file).Why().reason, reason);
}

TEST(SavedRun, RefusesASectionThatIsCutShortOrMiscounted) {
  // One wall with one chunk at 0, 0, 0, then the number of values and as many zero floats.
  const auto wall = [](int values) {
    return Bytes(1) + Str("WallNorth") + Bytes(1, 0, 0, 0, values) + std::string(values * sizeof(float), '\0');
  };
  const Sections sound{
      {"progress", Bytes(1) + Str("Power") + Bytes(2, 1) + Str("C4") + Bytes(1, 500, 60.f)},
      {"player", Bytes(0.f, 0.f, 0.f, 90.f, 0.f, 1)},
      {"walls", wall(2)},
      {"debris", Bytes(1, 0.f, 0.f, 0.f) + Unturned + "\x7D\x01"},
      {"valuables", Bytes(1) + Str("v0") + Str("CROWN") + Bytes('\1', 0.f, 0.f, 0.f) + Unturned},
      {"vacuum", Bytes(2) + "\1\2"},
      {"rooms", Bytes(1, true, false)},
      {"discovery", Bytes(1) + Str("n1") + Bytes(1) + Str("escaped")},
      {"achievements", Bytes(1) + Str("OUT") + Bytes(1) + Str("CROWN")},
      {"tutorial", Bytes(1)},
      {"shop", Bytes(1) + Str("C4") + Bytes(0.5f)},
  };
  ASSERT_TRUE(Decode(sound));
  for (const auto& [tag, bytes] : sound) {
    // Stops one short of the full size, so each shorter beginning of a section is tried, the empty
    // one included.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_FALSE(Decode({{tag, bytes.substr(0, size)}})) << tag << " cut to " << size;
    }
    // These two begin with a value, not with a count that could be overwritten.
    if (tag == "player" || tag == "tutorial") continue;
    for (const int count : {-1, INT_MAX}) EXPECT_FALSE(Decode({{tag, Bytes(count) + bytes.substr(4)}})) << tag;
  }
  EXPECT_TRUE(Decode({{"walls", wall(4096)}}));
  // A chunk takes 4096 values at most.
  EXPECT_FALSE(Decode({{"walls", wall(4097)}}));
}

TEST(SavedRun, TranslatesTheTiersOfTheFirstVersion) {
  const Sections sections{{"debris", Bytes(1, 0.f, 0.f, 0.f) + Unturned + Bytes('\0', '\x85')},
                          {"vacuum", Bytes(7) + "\2\3\4\5\6\7\10"}};
  // Version 1 numbered the tiers otherwise: the cube's byte 0x85 is tier 5 with the top bit for
  // moving, and 5 becomes 9. A size byte of 0 reads as 0.1125. Tier 8 keeps its number.
  const SavedRun first = *Decode(sections, 1);
  EXPECT_THAT(first.tank, ElementsAre(2, 6, 8, 9, 10, 11, 8));
  EXPECT_THAT(first.cubes.value(), ElementsAre(testing::FieldsAre(testing::_, 0.1125f, 9, true)));
  EXPECT_TRUE(first.oldRock);

  const SavedRun second = *Decode(sections, 2);
  EXPECT_THAT(second.tank, ElementsAre(2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(second.cubes.value().at(0).tier, 5);
  EXPECT_FALSE(second.oldRock);
}

TEST(SavedRun, TranslatesToolsByVersion) {
  const auto tools = [](int version) {
    std::vector<int> read;
    // The results stand for the saved numbers -1 to 6 in turn. In version 2 a saved 4 becomes tool
    // 2, while version 3 keeps it as 4 and brings a 6 down to 5.
    for (int saved = -1; saved <= 6; ++saved) {
      read.push_back(Decode({{"player", Bytes(0.f, 0.f, 0.f, 0.f, 0.f, saved)}}, version)->player->tool);
    }
    return read;
  };
  EXPECT_THAT(tools(2), ElementsAre(0, 0, 1, 0, 0, 2, 0, 0));
  EXPECT_THAT(tools(3), ElementsAre(0, 0, 1, 2, 0, 4, 5, 5));
}

}  // namespace
