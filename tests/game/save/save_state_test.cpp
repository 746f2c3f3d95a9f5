/*
 * Checks that a run comes back from its save as it was, and that damaged, foreign or overfull
 * saves neither crash the game nor flood the world. Tests play a run or plant hand-made bytes in
 * slot 0, then continue it; as the run starts, the fixture saves it again into slot 1 and returns
 * that, so what went in can be held against what came out. Others make the disk fail and ask which
 * trouble is reported. The gate on file calls is shared by the whole process, so a test that sets
 * it also clears it.
 */
#include "game/save/save_state.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "game/save/busy_run.h"
#include "game/save/save_bytes.h"
#include "game/save/save_system.h"
#include "game/save/saved_run.h"
#include "game/services/loc.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "player/explosives/c4.h"
#include "player/treasure/placer.h"
#include "world/building/scatter.h"
#include "world/definition/world_gen.h"
#include "world/definition/worlds.h"
#include "world/dressing/exit_door.h"

namespace {

using SaveSystem::Data;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

// The position, then the rotation as x, y, z, w, 28 bytes in all. A w of 1 is unturned, and NaN
// there makes a broken pose.
std::string PoseAt(Vec3 position, float w = 1) { return Bytes(position, 0.f, 0.f, 0.f, w); }

/// Runs the reader and writer that know saves only from their description, and returns what the reader printed.
std::string SaveFileScript(std::string_view verb, const std::filesystem::path& file) {
  // 2>&1 folds the script's error output into the text, so a failure shows its reason.
  const std::string command = fmt::format("python3 '{}' {} '{}' 2>&1", TARNHOLT_SAVE_FILE_SCRIPT, verb, file.string());
  std::FILE* script = popen(command.c_str(), "r");
  std::string printed;
  // c is an int so that EOF stays distinct from a byte of 0xFF. The loop is skipped when popen
  // fails, which the check below reports.
  for (int c; script && (c = std::fgetc(script)) != EOF;) printed += static_cast<char>(c);
  // pclose waits for the script and gives its exit status; anything but 0 fails the test with what
  // was printed.
  EXPECT_TRUE(script && pclose(script) == 0) << command << "\n" << printed;
  return printed;
}

// Null when no treasure in the world has the id, which is how tests see that one is gone.
Valuable* TreasureWithId(std::string_view saveId) {
  const auto found = std::ranges::find(Valuable::All, saveId, &Valuable::saveId);
  return found == Valuable::All.end() ? nullptr : *found;
}

/// A folder that takes no new files while it lives: closed to writing by its mode, and, since modes do not stop the
/// superuser, made unchangeable too.
class LockedFolder {
 public:
  explicit LockedFolder(std::filesystem::path folder) : path(std::move(folder)) {
    chmod(path.c_str(), 0555);
    if (geteuid() == 0) Freeze(true);
  }
  // Undone in reverse: an immutable folder refuses chmod, so the flag has to go first.
  ~LockedFolder() {
    if (geteuid() == 0) Freeze(false);
    chmod(path.c_str(), 0755);
  }
  // The first of two copies to die would unlock the folder while the other still counts on the
  // lock.
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

 private:
  void Freeze(bool frozen) const {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    // Reads the flags and changes one bit, so the folder's other attributes stay as they were.
    ioctl(folder, FS_IOC_GETFLAGS, &flags);
    flags = frozen ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ioctl(folder, FS_IOC_SETFLAGS, &flags);
    close(folder);
  }

  std::filesystem::path path;
};

class Saves : public testing::Test {
 protected:
  /// Continues the slot and reads the run back before any time has passed in it.
  Data ContinueAndSave() {
    // Started fires as the run begins, so the save catches the state as restored, before gravity
    // or the clock changes it. It goes to slot 1 and leaves the continued file in slot 0 alone.
    bool saved = false;
    Node& listener = Node::Create("Listener");
    listener.KeepAcrossScenes();
    GameSession::Started.Subscribe(listener, [&] { saved = SaveSystem::Save(1, true); });
    EXPECT_TRUE(game.ContinueRun() && saved);
    // The callback refers to saved, which ends with this function.
    listener.Destroy();
    return SaveSystem::Read(1).value();
  }

  Data ContinueWith(const Sections& sections, std::string_view world = "gen-7") {
    // A save still queued could otherwise land on top of the planted file.
    game.FinishWrites();
    EXPECT_TRUE(Files::MakeFolder(SaveSystem::Folder()));
    EXPECT_TRUE(
        Files::WriteAtomically(SaveSystem::FileOf(0), HeaderOf(0, 16, world) + Gzip::Compress(BodyOf(sections))));
    return ContinueAndSave();
  }

  GameHarness game;
};

TEST_F(Saves, ARunIsContinuedToTheSameContents) {
  PlayBusyRun(game);
  ASSERT_TRUE(SaveSystem::Save(0, true));
  Data before = SaveSystem::Read(0).value();
  const SavedRun run = *SavedRun::Decode(before);
  // Guards against a hollow comparison: there must be resting rubble, and carved rock, to bring
  // back.
  ASSERT_GT(std::ranges::count(run.cubes.value(), false, &SavedRun::Cube::moving), 100);
  ASSERT_FALSE(run.walls->at(0).value.empty());

  Data after = ContinueAndSave();
  EXPECT_EQ(before.sections.at("player"), Bytes(1.f, 0.25f, -1.f, 135.f, -20.f, 4));
  // A continued player is set down 0.05 higher than saved.
  EXPECT_EQ(after.sections.at("player"), Bytes(1.f, 0.25f + 0.05f, -1.f, 135.f, -20.f, 4));
  ASSERT_EQ(before.sections.size(), 11u);
  for (const auto& [tag, bytes] : before.sections) EXPECT_TRUE(tag == "player" || after.sections[tag] == bytes) << tag;
  // The time of saving is the one header field that may differ. Packing with an empty body then
  // compares the rest byte by byte.
  after.header.savedTicks = before.header.savedTicks;
  EXPECT_EQ(SaveSystem::Pack(after.header, ""), SaveSystem::Pack(before.header, ""));
  EXPECT_EQ(before.header.roomsFound, 1);
  EXPECT_EQ(before.header.notesRead, static_cast<int>(run.notes.size()));

  // Equal bytes do not show that the scene was rebuilt, so these look at live objects: Power at
  // level 2 sets the punch, the tank is full, one treasure is carried and the blasted hole is
  // open.
  EXPECT_EQ(PunchRig::I->damage, Progress::Damage(2));
  EXPECT_TRUE(Vacuum::I->Full());
  EXPECT_EQ(Placer::I->Count(), 1);
  EXPECT_FALSE(VoxelWall::SolidAt({2, 1, 3.1f}));
}

TEST_F(Saves, EverySectionIsExactToTheByte) {
  // The chunk at 1, 0, 0 with its 4096 values at zero.
  std::string chunk = Bytes(1, 0, 0, 4096) + std::string(4096 * sizeof(float), '\0');
  // In the order in which the game writes them. A wall without changes is still listed, with 0
  // chunks. A cube ends in a byte of size and a byte of tier, whose top bit marks it as moving.
  const std::pair<std::string, std::string> inOrder[]{
      {"progress", Bytes(5) + Str("PunchSpeed") + Bytes(1) + Str("PunchArea") + Bytes(2) + Str("Power") + Bytes(3) +
                       Str("VacuumRange") + Bytes(4) + Str("VacuumCapacity") + Bytes(0, 2) + Str("Dynamite") +
                       Bytes(5) + Str("C4") + Bytes(6, 700, 80.5f, 900L, 1000L)},
      {"player", Bytes(1.f, 0.05f, 2.f, 30.f, 40.f, 5)},
      {"walls", Bytes(4) + Str("WallNorth") + Bytes(0) + Str("WallSouth") + Bytes(1) + chunk + Str("WallEast") +
                    Bytes(0) + Str("WallWest") + Bytes(0)},
      {"debris", Bytes(2) + PoseAt({1, 2, 1}) + "\x7D\x85" + PoseAt({2, 0.125f, 2}) + "\xFF\x0A"},
      {"valuables", Bytes(1) + Str("") + Str("CROWN") + "\2" + PoseAt({})},
      {"vacuum", Bytes(3) + "\3\1\2"},
      {"rooms", ""},
      {"discovery", Bytes(2) + Str("n2") + Str("intro") + Bytes(1) + Str("door_seen")},
      {"achievements", Bytes(1) + Str("OUT") + Bytes(1) + Str("CROWN")},
      {"tutorial", Bytes(2)},
      {"shop", Bytes(2) + Str("Dynamite") + Bytes(1.5f) + Str("C4") + Bytes(0.25f)},
  };
  // The map sorts by tag, so the continued file has its sections in another order than the game
  // writes.
  Sections sections(std::begin(inOrder), std::end(inOrder));
  // Rooms and player go in differently from how they come out: two rooms, which are padded to the
  // number the world has, and a player 0.05 lower.
  sections["rooms"] = Bytes(2, true, false, true, true);
  sections["player"] = Bytes(1.f, 0.f, 2.f, 30.f, 40.f, 5);
  const Data saved = ContinueWith(sections);

  const std::string body = SaveState::Snapshot();
  std::size_t at = 0;
  for (auto [tag, bytes] : inOrder) {
    const int rooms = saved.header.roomsTotal;
    // A room has two flags, and rooms past the two in the file come out as zeros.
    if (tag == "rooms") bytes = Bytes(rooms, true, false, true, true) + std::string(2 * (rooms - 2), '\0');
    EXPECT_TRUE(saved.sections.at(tag) == bytes) << tag;
    // The search goes on from the last tag found, so a section written too early is missed and
    // reported.
    EXPECT_NE(at = body.find(Str(tag), at), std::string::npos) << tag << " is out of order";
  }
}

TEST_F(Saves, AnIndependentReaderAndWriterAgreeWithTheGame) {
  PlayBusyRun(game);
  const Valuable& carried = *Valuable::All.at(0);
  const std::string notes = fmt::format("notes {}\n", fmt::join(Discovery::NotesRead(), " "));
  ASSERT_TRUE(SaveSystem::Save(0, true));
  const std::string busy = SaveFileScript("check", SaveSystem::FileOf(0));
  EXPECT_THAT(busy, HasSubstr(fmt::format("world {}\n", WorldBuilder::I->Current()->id)));
  EXPECT_THAT(busy, HasSubstr("levels PunchSpeed 0 PunchArea 0 Power 2 VacuumRange 0 VacuumCapacity 1\n"));
  EXPECT_THAT(busy, HasSubstr("player 1 0.25 -1 135 -20 tool 4\n"));
  // The 2 is the state of a carried treasure.
  EXPECT_THAT(busy, HasSubstr(fmt::format("{}:{}:2", carried.saveId, carried.title)));
  EXPECT_THAT(busy, HasSubstr(fmt::format("tank {}\n", Vacuum::I->StoredTiers().size())));
  EXPECT_THAT(busy, HasSubstr(notes));
  EXPECT_THAT(busy, HasSubstr("tutorial 2\n"));

  // The other direction: the script writes a save, and the game continues it.
  const std::filesystem::path foreign = Application::DataFolder() / "foreign.kvl";
  SaveFileScript("write", foreign);
  game.FinishWrites();
  ASSERT_TRUE(Files::WriteAtomically(SaveSystem::FileOf(0), Files::Read(foreign).value()));
  const Data again = ContinueAndSave();
  EXPECT_EQ(GameSession::SaveName(), "Digger");
  EXPECT_EQ(Wallet::Money(), 4321);
  EXPECT_EQ(Progress::Count(ShopItemId::Dynamite), 2);
  EXPECT_EQ(PunchRig::I->Current(), PunchRig::Tool::Vacuum);
  EXPECT_THAT(Vacuum::I->StoredTiers(), ElementsAre(2, 3, 4));
  EXPECT_THAT(SavedRun::Decode(again)->cubes.value(),
              ElementsAre(FieldsAre(testing::_, 0.1f, 5, true), FieldsAre(testing::_, 0.125f, 3, false)));
  EXPECT_TRUE(TreasureWithId("v0")->Buried());
  // A flag of 150 characters needs a length of two bytes.
  EXPECT_TRUE(Discovery::HasRead("n2") && Discovery::Has(std::string(150, 'x')));
  EXPECT_TRUE(Achievements::IsEarned(Achievements::BiggerTank));

  // Slot 1 holds what ContinueAndSave wrote, so the script now reads its own values after a pass
  // through the game.
  const std::string continued = SaveFileScript("check", SaveSystem::FileOf(1));
  EXPECT_THAT(continued, HasSubstr("levels PunchSpeed 0 PunchArea 0 Power 2 VacuumRange 0 VacuumCapacity 1\n"));
  EXPECT_THAT(continued, HasSubstr("money 4321 played 3600.5 earned 0 broken 0\n"));
  EXPECT_THAT(continued, HasSubstr("player 1.5 0.55 -2 90 -10 tool 1\n"));
  EXPECT_THAT(continued, HasSubstr("demand Dynamite 0 C4 0.75\n"));
  EXPECT_THAT(continued, HasSubstr("tutorial 1\n"));
}

TEST_F(Saves, MissingSectionsLeaveANewRunWithTheTutorialDone) {
  game.StartRun(0, GameSession::GeneratedWorld);
  // Money from the run before, which must not leak into the continued one.
  Wallet::Add(5);
  const SavedRun run = *SavedRun::Decode(ContinueWith({{"unknown", "?"}}));
  EXPECT_EQ(WorldBuilder::I->Current()->id, "gen-7");
  EXPECT_EQ(run.money + run.earned, 0);
  EXPECT_EQ(run.tutorialStage, 3);
  EXPECT_TRUE(TreasureWithId("v0") && TreasureWithId("s0"));
  EXPECT_FALSE(Scene::Find<ExitDoor>()->IsOpen());
}

TEST_F(Saves, OnlyADebrisSectionReplacesTheRubbleOfACaveIn) {
  // Without the section the 260 cubes that the world itself brings stay; a section that is there
  // but counts 0 clears them.
  EXPECT_EQ(SavedRun::Decode(ContinueWith({}, "cellblock"))->cubes.value().size(), 260u);
  EXPECT_THAT(SavedRun::Decode(ContinueWith({{"debris", Bytes(0)}}, "cellblock"))->cubes.value(), testing::IsEmpty());
}

TEST_F(Saves, SkipsWhatItDoesNotKnowAndCatchesUpOnWhatWasEarned) {
  // The unknown upgrade Drill and the unknown wall Gone have to be read past for what follows to
  // line up. Level 99 comes down to 5, money of -50 up to 0 and tutorial stage 7 down to 3. Of
  // WallEast's two chunks the one at INT_MAX, -1, 0 is dropped, and the one at 0, 0, 0 opens the
  // corner checked below.
  const SavedRun run = *SavedRun::Decode(ContinueWith({
      {"progress", Bytes(2) + Str("Drill") + Bytes(3) + Str("VacuumCapacity") + Bytes(99, 0, -50, 12.f)},
      {"walls", Bytes(2) + Str("Gone") + Bytes(1, 0, 0, 0, 1, 0.f) + Str("WallEast") +
                    Bytes(2, INT_MAX, -1, 0, 1, 0.f) + Bytes(0, 0, 0, 1, 0.f)},
      {"discovery", Bytes(0, 1) + Str("escaped")},
      {"tutorial", Bytes(7)},
  }));
  EXPECT_EQ(Progress::Level(UpgradeId::VacuumCapacity), 5);
  EXPECT_EQ(run.money, 0);
  EXPECT_EQ(run.playTime, 12);
  EXPECT_EQ(run.tutorialStage, 3);
  EXPECT_FALSE(VoxelWall::SolidAt({3.05f, 0.05f, -2.95f}));
  // The save has no achievements section: the award follows from the level, as the open door
  // follows from the escaped flag.
  EXPECT_TRUE(Achievements::IsEarned(Achievements::SuctionCannon));
  EXPECT_TRUE(Scene::Find<ExitDoor>()->IsOpen());
}

TEST_F(Saves, FindsThatAnOldVersionNeverListedStayInTheWorld) {
  game.StartRun();
  for (const int version : {3, 4}) {
    // Applied directly, as Continue refuses versions this old. In version 4 a treasure absent from
    // the list is gone; in version 3 that holds for v0 but not for s0.
    ASSERT_TRUE(SaveState::Apply({{.version = version, .worldId = "gen-7"}, {{"valuables", Bytes(0)}}}));
    EXPECT_EQ(TreasureWithId("s0") != nullptr, version == 3);
    EXPECT_FALSE(TreasureWithId("v0"));
  }
}

TEST_F(Saves, OneBadPoseDoesNotCondemnASave) {
  const auto loose = [](std::string_view id, const std::string& pose) { return Str(id) + Str("CROWN") + "\1" + pose; };
  const SavedRun run = *SavedRun::Decode(ContinueWith({
      {"player", Bytes(0.f, -900.f, 0.f, 30.f, 0.f, 1)},
      {"debris", Bytes(4) + PoseAt({Nan, 1, 0}) + "\x70\1" + PoseAt({1, 1, 1}, Nan) + "\x70\2" + PoseAt({1e9f, 1, 0}) +
                     "\x70\x83" + PoseAt({2, 0.06f, 2}) + "\x70\4"},
      {"valuables", Bytes(2) + loose("v0", PoseAt({0, Nan, 0})) + loose("s0", PoseAt({2, 1, -2}))},
  }));
  // A height of -900 puts the player back at the start but keeps the tool. Of the four cubes,
  // those with a NaN position, a NaN rotation and an x of 1e9 are dropped, and tier 4 remains.
  EXPECT_EQ(run.player->position, GameSession::StartPosition);
  EXPECT_EQ(run.player->tool, 1);
  EXPECT_THAT(run.cubes.value(), ElementsAre(testing::Field(&SavedRun::Cube::tier, 4)));
  // A listed treasure with a broken pose goes back into its rock and is not lost.
  EXPECT_TRUE(TreasureWithId("v0")->Buried());
  EXPECT_FALSE(TreasureWithId("s0")->Buried());
}

TEST_F(Saves, AreWrittenInOrderAndSayWhetherTheyWere) {
  // No run is being played yet, so there is nothing to save.
  EXPECT_FALSE(SaveSystem::Save(0, true));
  game.StartRun();
  EXPECT_FALSE(SaveSystem::Save(-1, true));
  for (const int money : {1, 2, 3}) {
    Wallet::Set(money);
    // Queued without waiting. Reading 3 from the slot and 2 from its backup shows that the writes
    // ran in order and that the file before was set aside.
    SaveSystem::Save(0, false);
  }
  EXPECT_EQ(SaveSystem::Read(0).value().header.money, 3);
  EXPECT_EQ(SaveSystem::UnpackHeader(Files::Read(SaveSystem::FileOf(0) += ".bak").value())->money, 2);

  // A failure as late as closing the file still counts as a failed save.
  Files::SetGate([](std::string_view call, auto&&) { return call != "close"; });
  EXPECT_FALSE(SaveSystem::Save(0, true));
  Files::SetGate(nullptr);

  SaveSystem::Save(0, false);
  // Deleting after a queued save must leave nothing: neither that save landing late nor the
  // backup.
  SaveSystem::Delete(0);
  EXPECT_THAT(Files::List(SaveSystem::Folder()), testing::IsEmpty());
}

// The count, then one whole entry repeated that many times, as a section lays out its list.
std::string Repeated(int count, const std::string& each) {
  std::string bytes = Bytes(count);
  for (int i = 0; i < count; ++i) bytes += each;
  return bytes;
}

/// Cubes of the usual size, `inACell` to each cell as large as one, in a block of cells side by side.
std::string PackedCubes(int cells, int inACell, const std::string& sizeAndTier) {
  std::string bytes = Bytes(cells * inACell);
  for (int i = 0; i < cells * inACell; ++i) {
    // Layers of 10 by 10 cells, filled along x, then z, then upwards. With 16 to a cell, cube 2000
    // is in cell 125, at x 5, y 1, z 2.
    const IVec3 cell(i / inACell % 10, i / inACell / 100, i / inACell / 10 % 10);
    bytes += PoseAt((Vec3(cell) + 0.5f) * DebrisPool::UsualScale) + sizeAndTier;
  }
  return bytes;
}

TEST_F(Saves, RestoreNoCrowdAndNoChunkOutsideTheWalls) {
  const std::string stray = Str("") + Str("CROWN") + "\1" + PoseAt({0, 0.5f, 0});
  const Data saved = ContinueWith({
      {"debris", Repeated(1000, PoseAt({0, 0.5f, 0}) + "\x70\x81")},
      {"valuables", Repeated(1000, stray)},
      {"walls", Bytes(1) + Str("WallEast") + Bytes(3, 0, 0, 0, 1, 0.f, 1000, 0, 0, 1, 0.f, -1, 0, 0, 1, 0.f)},
  });
  const SavedRun run = *SavedRun::Decode(saved);
  // Of a thousand at one point sixteen stay, for cubes and for treasures without an id.
  EXPECT_EQ(run.cubes->size(), 16u);
  EXPECT_EQ(std::ranges::count(*run.treasures, "", &SavedRun::Treasure::saveId), 16);
  // The four walls are listed whether changed or not, and WallEast is the third. Its chunks at
  // 1000 and -1 lie outside it.
  ASSERT_EQ(run.walls->size(), 4u);
  EXPECT_THAT(run.walls->at(2).value, ElementsAre(testing::Field(&SavedRun::Chunk::at, IVec3(0, 0, 0))));
}

TEST_F(Saves, RestoreNoCrowdOverNeighbouringCellsAndNoMoreBodiesThanThePoolKeepsMoving) {
  const auto moving = [](const SavedRun& run) { return std::ranges::count(*run.cubes, true, &SavedRun::Cube::moving); };
  // A cell takes sixteen, and a block of two by two by two cells sixty-four.
  const SavedRun packed = *SavedRun::Decode(ContinueWith({{"debris", PackedCubes(1000, 16, "\x70\x81")}}));
  // 1000 cells stand 10 to a side and make 125 blocks of two by two by two, so the limit on a
  // block bites before the one on a cell: 8000 cubes come back of 16,000.
  EXPECT_EQ(packed.cubes->size(), 125u * 64);
  EXPECT_EQ(moving(packed), DebrisPool::I->physicsBudget);

  // One to a cell is what a heap holds, and all of it comes back, moving or not.
  const SavedRun spread = *SavedRun::Decode(ContinueWith({{"debris", PackedCubes(2000, 1, "\x70\x81")}}));
  EXPECT_EQ(spread.cubes->size(), 2000u);
  EXPECT_EQ(moving(spread), DebrisPool::I->physicsBudget);

  // Carried treasures crowd where the player stands, here the start, and not where their poses say: a loose one lying
  // at the origin comes back beside them. The arms take twelve, and the others fall at the player's feet.
  using enum SavedRun::Treasure::State;
  const std::string carried = Str("") + Str("GOLD BAR") + "\2" + PoseAt({});
  const std::string loose = Str("") + Str("CROWN") + "\1" + PoseAt({});
  // The first four bytes are the count, which becomes 1001 to take in the loose crown.
  const std::string treasures = Repeated(1000, carried).replace(0, 4, Bytes(1001)) + loose;
  const SavedRun held = *SavedRun::Decode(ContinueWith({{"valuables", treasures}}));
  EXPECT_EQ(std::ranges::count(*held.treasures, Carried, &SavedRun::Treasure::state), Placer::MaxCarried);
  EXPECT_EQ(std::ranges::count(*held.treasures, "GOLD BAR", &SavedRun::Treasure::title), 16);
  EXPECT_EQ(std::ranges::count(*held.treasures, "CROWN", &SavedRun::Treasure::title), 1);
}

TEST_F(Saves, TheDensestRubbleThatABlastLeavesComesBackWhole) {
  game.StartRun(0, GameSession::GeneratedWorld);
  // Clears other rubble first, so that the count below is the blast's own.
  DebrisPool::I->Clear();
  // C4 at the end of a tunnel of half a metre into the east wall, where its rubble has nowhere to spread.
  const Vec3 face(3.0625f, 0.6f, 0);
  // With no pool given, these three bore the tunnel without leaving rubble.
  for (const float in : {0.3f, 0.8f, 1.3f}) VoxelWall::Blast(face + Vec3(in, 0, 0), 0.3f, 1e6f, nullptr, 0);
  VoxelWall::Blast(face + Vec3(1.6f, 0, 0), C4::Radius, C4::Damage, DebrisPool::I.Get(), 0);
  game.Run(8);
  // The heap must have come to rest, or the save would catch it in motion and not at its densest.
  ASSERT_EQ(DebrisPool::I->PhysicsCount(), 0);
  const int cubes = DebrisPool::I->RestCount();
  ASSERT_GT(cubes, 3000);
  ASSERT_TRUE(SaveSystem::Save(0, true));
  ASSERT_TRUE(game.ContinueRun());
  // Some cubes may be moving again after the continue, so both kinds are counted.
  EXPECT_EQ(DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount(), cubes);
}

TEST_F(Saves, AContinuedCrowdKeepsNoMoreBodiesThanThePoolKeepsMoving) {
  // Towers of cubes over the shredder, each cell holding as many as it takes or one, with the lowest cubes moving.
  for (const auto& [cells, inACell] : {std::pair(2500, 8), std::pair(2000, 1)}) {
    SCOPED_TRACE(cells);
    ContinueWith({{"debris", PackedCubes(cells, inACell, "\x70\x81")}});
    // Keeps the highest count over 240 frames, so a budget exceeded for a single frame is noticed.
    int most = DebrisPool::I->PhysicsCount();
    for (int frame = 0; frame < 240; ++frame) {
      game.Step();
      most = std::max(most, DebrisPool::I->PhysicsCount());
    }
    EXPECT_LE(most, DebrisPool::I->physicsBudget);
  }
}

TEST_F(Saves, TheMostThatAWorldHoldsIsWrittenAndReadBackWhole) {
  game.StartRun(0, GameSession::GeneratedWorld);
  std::size_t chunks = 0;
  for (VoxelWall* wall : VoxelWall::All) {
    // Rounds up, so a chunk that the wall fills only in part is carved too.
    const IVec3 across = (wall->Size() + VoxelWall::ChunkSize - 1) / VoxelWall::ChunkSize;
    for (int x = 0; x < across.x; ++x) {
      for (int y = 0; y < across.y; ++y) {
        for (int z = 0; z < across.z; ++z) wall->Carve(IVec3(x, y, z) * VoxelWall::ChunkSize, IVec3(x, y, z) * 16);
      }
    }
    chunks += wall->ModifiedChunks().size();
  }
  // Side by side in the north wall's rock, clear of the shredder, with some past the most that a save holds.
  const int cubes = static_cast<int>(SavedRun::MostCubes) + 100;
  constexpr int Across = 600;
  constexpr int Deep = 300;
  DebrisPool::I->Clear();
  DebrisPool::I->BeginBulk();
  for (int i = 0; i < cubes; ++i) {
    // Rows of 600 along x, centred on 0, and 300 rows deep: a layer takes 180,000 cubes, and cube
    // 180,000 starts the next one up.
    const Vec3 cell = Vec3(i % Across - Across / 2, i / Across / Deep, i / Across % Deep) + 0.5f;
    DebrisPool::I->AddRest(cell * DebrisPool::UsualScale + Vec3(0, 0, 4), Quat(), DebrisPool::UsualScale, 1);
  }
  DebrisPool::I->EndBulk();
  ASSERT_LE(Valuable::All.size(), SavedRun::MostTreasures);
  ASSERT_TRUE(SaveSystem::Save(0, true));
  EXPECT_THAT(game.Logged(Log::Level::Warning), testing::Contains(HasSubstr("left out 100 cubes")));
  // Continuing the trimmed save must add no warning to these.
  const std::size_t warnings = game.Logged(Log::Level::Warning).size();
  EXPECT_EQ(SavedRun::Decode(SaveSystem::Read(0).value())->cubes->size(), SavedRun::MostCubes);

  ASSERT_TRUE(game.ContinueRun());
  EXPECT_THAT(game.Logged(Log::Level::Warning), testing::SizeIs(warnings));
  EXPECT_EQ(DebrisPool::I->PhysicsCount() + DebrisPool::I->RestCount(), static_cast<int>(SavedRun::MostCubes));
  std::size_t restored = 0;
  for (const VoxelWall* wall : VoxelWall::All) restored += wall->ModifiedChunks().size();
  EXPECT_EQ(restored, chunks);
}

TEST_F(Saves, AWriteLeavesOutTheTreasuresPastTheMostThatASaveHolds) {
  game.StartRun();
  for (int i = 0; Valuable::All.size() < SavedRun::MostTreasures + 10; ++i) {
    // A grid of 40 by 40 to a layer: treasure 1600 starts the second layer, 0.2 higher.
    const Vec3 cell(IVec3(i % 40, i / 1600, i / 40 % 40));
    Treasures::PlaceLoose(Treasures::I->kinds.front(), cell * Vec3(0.1f, 0.2f, 0.1f) + Vec3(-2, 0.1f, -2), Quat());
  }
  ASSERT_TRUE(SaveSystem::Save(0, true));
  const std::optional<Data> saved = SaveSystem::Read(0);
  ASSERT_TRUE(saved);
  EXPECT_EQ(SavedRun::Decode(*saved)->treasures->size(), SavedRun::MostTreasures);
}

TEST(SavedRun, ACountBeyondWhatTheWorldHoldsIsDamage) {
  const auto decodes = [](std::string_view tag, std::string bytes) {
    return static_cast<bool>(SavedRun::Decode({{.version = 16}, {{std::string(tag), bytes}}}));
  };
  const std::string cube = PoseAt({}) + "\x70\1";
  const std::string treasure = Str("") + Str("CROWN") + "\1" + PoseAt({});
  // A chunk without values is 16 bytes, which keeps the section small: what counts here is the
  // number of chunks, at most 19,200 to a wall.
  const std::string chunk = Bytes(0, 0, 0, 0);
  const int mostCubes = static_cast<int>(SavedRun::MostCubes);
  const int mostTreasures = static_cast<int>(SavedRun::MostTreasures);
  EXPECT_TRUE(decodes("valuables", Repeated(mostTreasures, treasure)));
  EXPECT_FALSE(decodes("valuables", Repeated(mostTreasures + 1, treasure)));
  EXPECT_TRUE(decodes("debris", Repeated(mostCubes, cube)));
  EXPECT_FALSE(decodes("debris", Repeated(mostCubes + 1, cube)));
  EXPECT_TRUE(decodes("walls", Bytes(1) + Str("WallNorth") + Repeated(19'200, chunk)));
  EXPECT_FALSE(decodes("walls", Bytes(1) + Str("WallNorth") + Repeated(19'201, chunk)));
}

TEST_F(Saves, NumbersPastWhatARunReachesAreBroughtWithinIt) {
  using SaveSystem::LongestPlayTime;
  // Too large a time is cut to the longest one; a negative one, NaN and infinity become 0; 90
  // passes unchanged.
  const std::pair<float, float> cases[]{
      {3.4e38f, LongestPlayTime}, {-5, 0}, {Nan, 0}, {std::numeric_limits<float>::infinity(), 0}, {90, 90}};
  for (const auto& [saved, read] : cases) {
    // The same number goes into the play time of progress, the demand of the shop and, below, the
    // header, since each is read on its own.
    const Sections sections{{"progress", Bytes(0, 0, 0, saved)}, {"shop", Bytes(1) + Str("Dynamite") + Bytes(saved)}};
    game.FinishWrites();
    ASSERT_TRUE(Files::MakeFolder(SaveSystem::Folder()));
    ASSERT_TRUE(Files::WriteAtomically(SaveSystem::FileOf(0),
                                       SaveSystem::Pack({.worldId = "gen-7", .playTime = saved}, BodyOf(sections))));
    EXPECT_EQ(SaveSystem::Peek(0)->playTime, read) << saved;
    EXPECT_EQ(SavedRun::Decode(*SaveSystem::Read(0))->playTime, read) << saved;
    ASSERT_TRUE(game.ContinueRun());
    EXPECT_NE(Loc::Time(GameSession::PlayTime).front(), '-') << saved;
    // NaN fails this comparison and the next, so they also catch a value that is not a number.
    EXPECT_GE(Progress::Demand(ShopItemId::Dynamite), 0) << saved;
    EXPECT_LT(Progress::CooldownLeft(ShopItemId::Dynamite) / 60, 1e6f) << saved;
  }
}

TEST_F(Saves, TreasuresBuriedWhereAnotherWorldBuriesThemMakeASaveDamaged) {
  PlayBusyRun(game);
  // Packed and unpacked in memory, with no file involved.
  Data data = *SaveSystem::Unpack(SaveSystem::Pack(SaveState::MakeHeader(), SaveState::Snapshot()));
  const std::string world = data.header.worldId;
  ASSERT_TRUE(world.starts_with("gen-"));
  EXPECT_TRUE(SavedRun::Decode(data));
  // Another seed, the same seed with a digit more, and a world that is not generated.
  for (const std::string& other : {std::string("gen-1"), world + "1", std::string("cellblock")}) {
    data.header.worldId = other;
    const Result<SavedRun> run = SavedRun::Decode(data);
    ASSERT_FALSE(run) << other;
    EXPECT_THAT(run.Why().reason, HasSubstr("lie elsewhere")) << other;
  }
}

TEST_F(Saves, TenFindsLeftBuriedTellTheirWorldFromTwentyFourOthers) {
  game.StartRun(0, GameSession::GeneratedWorld);
  int left = 10;
  for (Valuable* treasure : std::vector<Valuable*>(Valuable::All)) {
    const bool find = treasure->saveId.starts_with(FindIdPrefix);
    // The short circuit makes left count down on buried finds alone: the first ten stay, and the
    // other buried treasures go.
    if (treasure->Buried() && !(find && left-- > 0)) treasure->Owner().Destroy();
  }
  game.Step();
  Data data = *SaveSystem::Unpack(SaveSystem::Pack(SaveState::MakeHeader(), SaveState::Snapshot()));
  const Result<SavedRun> run = SavedRun::Decode(data);
  ASSERT_TRUE(run);
  ASSERT_EQ(std::ranges::count(*run->treasures, SavedRun::Treasure::State::Buried, &SavedRun::Treasure::state), 10);
  const int seed = WorldGen::SeedOf(data.header.worldId);
  for (int other = 1; other <= 24; ++other) {
    // Twenty-four seeds spaced 7919 apart, so the refusal does not hang on one lucky world.
    data.header.worldId = fmt::format("{}{}", WorldGen::Prefix, seed + other * 7919);
    EXPECT_FALSE(SavedRun::Decode(data)) << data.header.worldId;
  }
}

TEST_F(Saves, ASaveIntoAFolderThatTakesNoNewFilesFailsAsReadOnlyAndKeepsTheGoodOne) {
  game.StartRun();
  game.FinishWrites();
  const std::optional<std::string> good = Files::Read(SaveSystem::FileOf(0));
  ASSERT_TRUE(good);
  {
    // Ends with the inner block, which unlocks the folder before the save that has to succeed.
    const LockedFolder locked(SaveSystem::FileOf(0).parent_path());
    EXPECT_FALSE(SaveSystem::Save(0, true));
  }
  EXPECT_EQ(SaveSystem::LastTrouble(), SaveSystem::Trouble::ReadOnly);
  EXPECT_EQ(SaveSystem::FailureText(SaveSystem::Trouble::ReadOnly), "save.failed_read_only");
  EXPECT_EQ(Files::Read(SaveSystem::FileOf(0)), good);
  EXPECT_TRUE(SaveSystem::Save(0, true));
}

TEST_F(Saves, TellOnceOfASaveThatFailedUnaskedUntilOneSucceeds) {
  game.StartRun();
  game.FinishWrites();
  EXPECT_FALSE(SaveSystem::TakeUntoldFailure());
  ASSERT_TRUE(std::filesystem::remove(SaveSystem::FileOf(0)));
  // A folder with something in it stands where the file should go, so the new file cannot replace
  // it.
  std::filesystem::create_directories(SaveSystem::FileOf(0) / "in the way");
  // The third argument sets this save apart from the unasked ones: its failure leaves nothing to
  // tell later.
  EXPECT_FALSE(SaveSystem::Save(0, true, true));
  EXPECT_EQ(SaveSystem::LastTrouble(), SaveSystem::Trouble::InTheWay);
  EXPECT_FALSE(SaveSystem::TakeUntoldFailure());
  // Two unasked failures, one queued and one waited for, give one telling, and taking it clears
  // it.
  for (const bool wait : {false, true}) SaveSystem::Save(0, wait);
  EXPECT_EQ(SaveSystem::TakeUntoldFailure(), SaveSystem::Trouble::InTheWay);
  EXPECT_FALSE(SaveSystem::TakeUntoldFailure());

  Files::SetGate([](std::string_view call, auto&&) { return call != "write"; });
  // A different cause does not make it news, as no save has succeeded since the telling.
  EXPECT_FALSE(SaveSystem::Save(0, true));
  EXPECT_FALSE(SaveSystem::TakeUntoldFailure());
  Files::SetGate(nullptr);
  std::filesystem::remove_all(SaveSystem::FileOf(0));
  // This success arms the telling again, so the next failure is told, now as a full disk.
  EXPECT_TRUE(SaveSystem::Save(0, true));
  Files::SetGate([](std::string_view call, auto&&) { return call != "write"; });
  EXPECT_FALSE(SaveSystem::Save(0, true));
  Files::SetGate(nullptr);
  EXPECT_EQ(SaveSystem::TakeUntoldFailure(), SaveSystem::Trouble::Full);
  EXPECT_EQ(SaveSystem::FailureText(SaveSystem::Trouble::Full), "save.failed");
}

TEST_F(Saves, AFailureOfAnUnknownCauseIsToldAsSuchAndNotAsAFullDisk) {
  game.StartRun();
  game.FinishWrites();
  const std::filesystem::path folder = SaveSystem::FileOf(0).parent_path();
  std::filesystem::remove_all(folder);
  // A link to its own name, which cannot be resolved: neither a lack of space nor a ban on
  // writing.
  std::filesystem::create_symlink(folder.filename(), folder);
  EXPECT_FALSE(SaveSystem::Save(0, true));
  EXPECT_EQ(SaveSystem::LastTrouble(), SaveSystem::Trouble::Unknown);
  EXPECT_EQ(SaveSystem::FailureText(SaveSystem::Trouble::Unknown), "save.failed_unknown");
  std::filesystem::remove(folder);
  EXPECT_TRUE(SaveSystem::Save(0, true));
}

/// Flips a bit, plants a troublesome number, or cuts some bytes out; a few times over.
std::string Mutated(std::string bytes, std::mt19937& random) {
  const std::string troubles[]{Bytes(-1),      Bytes(0),   Bytes(4097), Bytes(INT_MAX),
                               Bytes(INT_MIN), Bytes(Nan), Bytes(3e38f)};
  // One to three changes. The loop ends once nothing is left, as the modulo below would divide by
  // zero.
  for (auto left = 1 + random() % 3; left > 0 && !bytes.empty(); --left) {
    // Counts and lengths crowd near the start.
    const std::size_t at = random() % (random() % 2 ? bytes.size() : std::min<std::size_t>(bytes.size(), 64));
    // erase and replace stop at the end of the string by themselves, so a change close to it is
    // legal. Two of the four outcomes flip a bit.
    switch (random() % 4) {
      case 0: bytes.erase(at, 1 + random() % 40); break;
      case 1: bytes.replace(at, 4, troubles[random() % std::size(troubles)]); break;
      default: bytes[at] ^= static_cast<char>(1 << random() % 8);
    }
  }
  return bytes;
}

TEST_F(Saves, NoMutationCrashesOrHangs) {
  constexpr int Rounds = 1000;
  constexpr int RoundsPerPlay = 125;
  PlayBusyRun(game);
  const SaveSystem::Header header = SaveState::MakeHeader();
  const std::string body = SaveState::Snapshot();
  const std::string file = SaveSystem::Pack(header, body);
  const auto loads = [](const Result<Data>& data) { return data && SavedRun::Decode(*data); };

  // A fixed seed, so that a failing round comes up again.
  std::mt19937 random(7);
  const Data sound = *SaveSystem::Unpack(file);
  // Building a world is slow, so the mutations that pass the check are piled up and played together.
  Data pile = sound;
  int refused = 0;
  for (int round = 1; round <= Rounds; ++round) {
    refused += !loads(SaveSystem::Unpack(Mutated(file, random)));
    // Mutated before packing, the body gets a matching checksum and the damage reaches the
    // decoder; in the whole file above, gzip's own checks stop much of it.
    refused += !loads(SaveSystem::Unpack(SaveSystem::Pack(header, Mutated(body, random))));

    std::string& section = std::next(pile.sections.begin(), round % std::ssize(pile.sections))->second;
    // Takes one section a round, in turn. A change that the decoder refuses is undone, so the pile
    // can still be continued at every 125th round, which makes 8 plays.
    const std::string before = std::exchange(section, Mutated(section, random));
    if (!SavedRun::Decode(pile)) section = before;
    if (round % RoundsPerPlay == 0) ContinueWith(std::exchange(pile, sound).sections, header.worldId);
  }
  EXPECT_GT(refused, Rounds / 2);

  // Crowds that no run makes, each continued.
  const std::string carried = Str("") + Str("GOLD BAR") + "\2" + PoseAt({});
  for (const Sections& crowd :
       {Sections{{"debris", PackedCubes(2500, 8, "\x70\x81")}},
        Sections{{"debris", PackedCubes(20'000, 1, "\x70\x81")}}, Sections{{"valuables", Repeated(1024, carried)}}}) {
    const SavedRun run = *SavedRun::Decode(ContinueWith(crowd, header.worldId));
    EXPECT_LE(std::ranges::count(*run.cubes, true, &SavedRun::Cube::moving), DebrisPool::I->physicsBudget);
    EXPECT_LE(Placer::I->Count(), 16);
  }

  // With a sound backup, a flip anywhere in the header falls back on it, unless the header still names the same world
  // and a version that can be continued. A flip among the seed's digits names another world, whose treasures lie
  // elsewhere.
  game.FinishWrites();
  const std::filesystem::path slot = SaveSystem::FileOf(2);
  ASSERT_TRUE(Files::WriteAtomically(slot.string() + ".bak", file));
  // Takes off what an empty body fills when compressed, which leaves the header's own length.
  const std::size_t headerSize = SaveSystem::Pack(header, "").size() - Gzip::Compress("").size();
  for (std::size_t bit = 0; bit < 8 * headerSize; ++bit) {
    std::string flipped = file;
    // Walks the header bit by bit: bit 19, say, is bit 3 of byte 2.
    flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
    ASSERT_TRUE(Files::WriteAtomically(slot, flipped));
    const std::optional<Data> read = SaveSystem::Read(2);
    ASSERT_TRUE(read) << bit;
    EXPECT_EQ(read->header.worldId, header.worldId) << bit;
    EXPECT_GE(read->header.version, 14) << bit;
  }
  // Both devices can be read without end, so the reader has to give up on them and turn to the
  // backup.
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    std::filesystem::remove(slot);
    std::filesystem::create_symlink(device, slot);
    EXPECT_EQ(SaveSystem::Read(2).value().header.money, header.money) << device;
  }
  std::filesystem::remove(slot);
  // Opening a pipe to read waits for a writer by default, and here none comes; the read must still
  // return with the backup.
  ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0);
  EXPECT_EQ(SaveSystem::Read(2).value().header.money, header.money);
}

}  // namespace
