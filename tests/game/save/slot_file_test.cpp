/*
 * Runs save slots against real files in the harness's data folder and checks what comes back after
 * damage, failed writes and moves from older folders. Tests lay files down with Put or Write, then
 * read them through the slot, through SaveSystem or one file at a time. A gate set on Files sees
 * system calls by name and path and can refuse them, so a test can record their order or stop a
 * write midway. The gate outlives the test body that set it, so it has to be taken off again.
 */
#include "game/save/slot_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <random>
#include <regex>

#include "game/save/save_bytes.h"
#include "game/save/save_migration.h"
#include "game/save/save_system.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/harness.h"
#include "support/scratch_folder.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Saves are told apart by their money.
class SlotFiles : public testing::Test {
 protected:
  static constexpr int None = -1;

  // Gates capture a test's locals by reference, and some tests leave theirs set. Taking it off
  // before the members go keeps the harness's teardown and the next test from calling into dead
  // locals.
  ~SlotFiles() override { Files::SetGate(nullptr); }

  // A failed ASSERT here ends only Put, not the test that called it.
  static void Put(const std::filesystem::path& path, std::string_view bytes) {
    ASSERT_TRUE(Files::MakeFolder(path.parent_path()));
    ASSERT_TRUE(Files::WriteAtomically(path, bytes));
  }

  /// A temporary file's name without the number that sets it apart.
  static std::string Unnumbered(const std::filesystem::path& path) {
    // slot2.kvl.77-0.tmp becomes slot2.kvl.tmp, while a name without such a number, like
    // slot2.kvl.bak, stays as it is.
    return std::regex_replace(path.filename().string(), std::regex(R"(\.\d+-\d+\.tmp$)"), ".tmp");
  }

  // Unpacks this one file with no fallback, so a test can tell which of the two holds what. A
  // missing file and a damaged one both give None.
  static int MoneyIn(const std::filesystem::path& path) {
    const Result<SaveSystem::Data> data = SaveSystem::Unpack(Files::Read(path).value_or(""));
    return data ? data->header.money : None;
  }

  /// Noise, so that the file takes more than one write.
  static std::string LargeBody() {
    std::string noise(80'000, '\0');
    // The default seed gives the same noise on each run, and noise hardly shrinks when compressed.
    std::ranges::generate(noise, std::minstd_rand());
    return BodyOf({{"noise", noise}});
  }

  bool Write(int money) const { return static_cast<bool>(slot.Write({.worldId = "gen-7", .money = money}, body)); }

  // Goes through the slot's fallback, so with a damaged file this is the money of the backup.
  int Loaded() const {
    const std::optional<SaveSystem::Data> data = slot.Read();
    return data ? data->header.money : None;
  }

  // Stays the first member: members are built in order, and the paths below are worked out from
  // the data folder the harness sets up.
  Harness game;
  const std::filesystem::path folder = Application::DataFolder() / "saves";
  const std::filesystem::path file = folder / "slot2.kvl";
  const std::filesystem::path backup = folder / "slot2.kvl.bak";
  const SlotFile slot{folder, 2};
  const std::string body = LargeBody();
  /// Sound down to its last section.
  const std::string damaged = FileWith({{"tutorial", "?"}}, 2);
};

TEST_F(SlotFiles, KeepsTheSaveBeforeAsTheBackupAndDeletesWithoutATrace) {
  // The second write moves 1 into the backup, the third replaces it with 2, and 1 is gone.
  for (const int money : {1, 2, 3}) ASSERT_TRUE(Write(money));
  EXPECT_THAT(Files::List(folder), testing::UnorderedElementsAre(file, backup));
  EXPECT_EQ(MoneyIn(file), 3);
  EXPECT_EQ(MoneyIn(backup), 2);

  // A backup left behind would bring the deleted save back, since reads fall back on it.
  SaveSystem::Delete(2);
  EXPECT_THAT(Files::List(folder), IsEmpty());
  EXPECT_FALSE(SaveSystem::Exists(2));
}

TEST_F(SlotFiles, FallsBackOnTheBackup) {
  Put(backup, FileWith({}, 1));
  EXPECT_EQ(slot.Peek().value().money, 1);
  Put(file, "junk");
  EXPECT_EQ(slot.Peek().value().money, 1);
  // Has to come before the first Loaded: Peek turns to the backup silently, Read logs a warning.
  EXPECT_THAT(game.Logged(Log::Level::Warning), IsEmpty());

  EXPECT_EQ(Loaded(), 1);
  EXPECT_THAT(game.Logged(Log::Level::Warning), ElementsAre("Save " + file.string() + " unreadable: not a save file",
                                                            "Save slot 2 was damaged; loaded its backup."));
  Put(file, damaged);
  // Peek goes by the header alone, so it shows 2 for a slot that then loads as 1.
  EXPECT_EQ(slot.Peek().value().money, 2);
  EXPECT_EQ(Loaded(), 1);
  Put(backup, damaged);
  EXPECT_EQ(Loaded(), None);
}

TEST_F(SlotFiles, ADamagedFileNeverReplacesAGoodBackup) {
  Put(backup, FileWith({}, 1));
  Put(file, damaged);
  ASSERT_TRUE(Write(3));
  EXPECT_EQ(MoneyIn(file), 3);
  EXPECT_EQ(MoneyIn(backup), 1);
}

TEST_F(SlotFiles, ContinuesTheBackupOfAFileThatCannotBeContinuedAndKeepsIt) {
  // Hides the fixture's large body with a sound, empty one, so that only the header put before it
  // is at fault.
  const std::string body = Gzip::Compress(BodyOf({}));
  // A colon is the digit 2 with the bit 0x08 flipped, and o is g with the same bit flipped. 16 |
  // INT_MIN is -2147483632, a 16 with its sign bit set. The devices never reach an end and a pipe
  // without a writer blocks a plain open, so a reader without bounds would hang here instead of
  // failing.
  const std::pair<std::string, std::function<void()>> cases[]{
      {"a world id with a flipped bit", [&] { Put(file, HeaderOf(2, 16, "gen-35:01") + body); }},
      {"an unknown world", [&] { Put(file, HeaderOf(2, 16, "oen-35201") + body); }},
      {"the version 0", [&] { Put(file, HeaderOf(2, 0) + body); }},
      {"a negative version", [&] { Put(file, HeaderOf(2, 16 | INT_MIN) + body); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a link to random noise", [&] { std::filesystem::create_symlink("/dev/urandom", file); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(folder);
    // Also creates the folder, which the links and the pipe made next need.
    Put(backup, FileWith({}, 1));
    make();
    EXPECT_EQ(SaveSystem::Peek(2).value().money, 1);
    EXPECT_EQ(Loaded(), 1);
    EXPECT_THAT(game.Logged(Log::Level::Warning), testing::Contains("Save slot 2 was damaged; loaded its backup."));
    // The write has to replace the link or pipe itself, not write through it, and must not move it
    // into the backup.
    ASSERT_TRUE(Write(3));
    EXPECT_EQ(MoneyIn(file), 3);
    EXPECT_EQ(MoneyIn(backup), 1);
  }
}

TEST_F(SlotFiles, CutsANameLongerThanTheSheetTakes) {
  Put(file, SaveSystem::Pack({.worldId = "gen-7", .name = "Ausbruch " + std::string(5 << 20, 'x')}, body));
  // The limit is 20 characters: the 9 of the prefix leave room for 11.
  EXPECT_EQ(SaveSystem::Peek(2).value().name, "Ausbruch " + std::string(11, 'x'));
  Put(file, SaveSystem::Pack({.worldId = "gen-7", .name = "脱獄" + std::string(30, 'x')}, body));
  // Two characters of three bytes each still leave room for 18, so the limit counts characters,
  // not bytes.
  EXPECT_EQ(SaveSystem::Peek(2).value().name, "脱獄" + std::string(18, 'x'));
}

TEST_F(SlotFiles, ReplacesBytesOfANameThatAreNotText) {
  // C2 opens a two-byte sequence that the u does not continue, and FF never occurs in UTF-8. The
  // letter after an escape must not be a hex digit, or it would become part of the escape.
  Put(file, SaveSystem::Pack({.worldId = "gen-7", .name = "\xC2un B\xFF"}, body));
  EXPECT_EQ(SaveSystem::Peek(2).value().name, "\uFFFDun B\uFFFD");
}

TEST_F(SlotFiles, BytesAfterASoundSaveAreLeftOutOfTheBackup) {
  const std::string sound = SaveSystem::Pack({.worldId = "gen-7", .money = 1}, body);
  Put(file, sound + std::string(1 << 20, '\0'));
  EXPECT_EQ(Loaded(), 1);
  ASSERT_TRUE(Write(2));
  // Compares bytes, because the money would match even with the megabyte of zeros copied along.
  EXPECT_EQ(Files::Read(backup), sound);
}

TEST_F(SlotFiles, APipeOrALinkAtATemporaryNameOfOlderBuildsChangesNothingElse) {
  const std::filesystem::path victim = Application::DataFolder() / "victim";
  Put(victim, "untouched");
  ASSERT_TRUE(Files::MakeFolder(folder));
  ASSERT_EQ(mkfifo((file.string() + ".tmp").c_str(), 0600), 0);
  std::filesystem::create_symlink(victim, backup.string() + ".tmp");
  // The second write is the one that makes a backup, and so could run into the link.
  for (const int money : {1, 2}) ASSERT_TRUE(Write(money));
  EXPECT_EQ(MoneyIn(file), 2);
  EXPECT_EQ(MoneyIn(backup), 1);
  EXPECT_EQ(Files::Read(victim), "untouched");
}

TEST_F(SlotFiles, SyncsEachFileBeforeItsRenameAndTheFolderAfter) {
  // Done before the gate is set, so that the recorded write has a save to back up.
  ASSERT_TRUE(Write(1));
  std::vector<std::string> calls;
  Files::SetGate([&](std::string_view call, const std::filesystem::path& path) {
    if (call == "fsync" || call == "rename") calls.push_back(fmt::format("{} {}", call, Unnumbered(path)));
    return true;
  });
  ASSERT_TRUE(Write(2));
  // Both temporary files are on disk before either rename. The backup takes its name first, so a
  // stop between the renames still leaves the old save in slot2.kvl.
  EXPECT_THAT(calls, ElementsAre("fsync slot2.kvl.tmp", "fsync slot2.kvl.bak.tmp", "rename slot2.kvl.bak", "fsync .",
                                 "rename slot2.kvl", "fsync ."));
}

/// Fails each system call in turn: once alone, and once with all that follow, which is a write stopped dead.
TEST_F(SlotFiles, LoadsAsTheOldSaveOrTheNewWhereverAWriteFails) {
  constexpr int New = 9;
  // The number is what the slot loads as before the write. In the last case the damaged file
  // covers 2, which leaves the 1 in the backup.
  const std::pair<int, std::function<void()>> beginnings[]{
      {None, [] {}},
      {1, [&] { Write(1); }},
      {2, [&] { Write(1), Write(2); }},
      {1, [&] { Write(1), Write(2), Put(file, damaged); }},
  };
  for (const auto& [old, prepare] : beginnings) {
    for (const bool dead : {false, true}) {
      // Has no upper limit: the loop ends with the first run whose write needs no more calls than
      // were let through.
      for (int failing = 0;; ++failing) {
        SCOPED_TRACE(fmt::format("from save {}, call {}, dead {}", old, failing, dead));
        std::filesystem::remove_all(folder);
        prepare();
        int calls = 0;
        // A read that fails reads as a missing file, which has its own tests.
        Files::SetGate([&](std::string_view call, auto&&) {
          // With failing at 2, calls 0 and 1 pass and 2 is refused; after that, dead refuses the
          // rest and the other mode lets them pass. Reads pass uncounted.
          return call == "read" || (dead ? calls++ < failing : calls++ != failing);
        });
        const bool written = Write(New);
        Files::SetGate(nullptr);

        EXPECT_EQ(written, calls <= failing);
        // A write may fail after its rename, at the last sync of the folder, so a reported failure
        // can still load as the new save.
        EXPECT_THAT(Loaded(), AnyOf(New, written ? New : old));
        if (calls <= failing) break;
        EXPECT_THAT(game.Logged(Log::Level::Error).back(), StartsWith("Save failed: "));
        EXPECT_THAT(StagedIn(folder), IsEmpty());
        EXPECT_TRUE(Write(New + 1) && Loaded() == New + 1);
      }
    }
  }
}

TEST_F(SlotFiles, CopiesTheFirstOlderBuildsSavesOnce) {
  const auto companies = Application::DataFolder().parent_path().parent_path();
  // Differs only by case from a folder filled below, so the test needs a file system that tells
  // case apart.
  const auto old = companies / "Unnamed/tarnholt/saves";
  Put(companies / "tarnholt/Tarnholt/saves/notes.txt", "no save");
  Put(old / "slot2.kvl", FileWith({}, 2));
  Put(old / "slot2.kvl.bak", FileWith({}, 1));
  Put(companies / "Unnamed/Tarnholt/saves/slot0.kvl", FileWith({}));

  // This first look at a slot sets off the copy. The folder with only notes is passed over, and
  // slot 0 of the later folder stays out because one folder has already been taken.
  EXPECT_EQ(SaveSystem::Peek(2).value().money, 2);
  EXPECT_THAT(Files::List(folder), testing::UnorderedElementsAre(file, backup, folder / "moved"));
  EXPECT_THAT(game.Logged(),
              testing::Contains("Saves moved from " + old.string() + " to " + folder.string() + " (2 files)"));
  EXPECT_EQ(Files::List(old).size(), 2u);
  // The old files are still there, so a second copy would bring the deleted slot back.
  SaveSystem::Delete(2);
  EXPECT_FALSE(SaveSystem::Exists(2));
}

/// Stops the copy at each system call in turn, as a crash would, and starts again.
TEST_F(SlotFiles, ACopyOfOlderBuildsSavesCutShortLosesNoSave) {
  const auto old = Application::DataFolder().parent_path() / "Tarnholt/saves";
  Put(old / "slot2.kvl", FileWith({}, 2));
  Put(old / "slot2.kvl.bak", FileWith({}, 1));
  for (int failing = 0;; ++failing) {
    SCOPED_TRACE(failing);
    std::filesystem::remove_all(folder);
    int calls = 0;
    // Counts reads too, unlike the gate for failed writes.
    Files::SetGate([&](auto&&...) { return calls++ < failing; });
    MoveOldSaves(folder);
    Files::SetGate(nullptr);
    MoveOldSaves(folder);
    EXPECT_EQ(Loaded(), 2);
    // A stop between the two files leaves slot 2 without its backup, and the next start does not
    // add to a slot that already has a file.
    EXPECT_THAT(MoneyIn(backup), AnyOf(1, None));
    if (calls <= failing) break;
  }

  std::filesystem::remove_all(folder);
  Put(folder / "slot2.kvl.tmp", "half a copy");
  std::vector<std::string> calls;
  Files::SetGate([&](std::string_view call, const std::filesystem::path& path) {
    if (call == "fsync" || call == "rename") calls.push_back(fmt::format("{} {}", call, Unnumbered(path)));
    return true;
  });
  MoveOldSaves(folder);
  // The save goes before its backup: a backup copied alone would claim the slot and keep the newer
  // save out. The file moved comes last, once both are in place.
  EXPECT_THAT(calls, ElementsAre("fsync slot2.kvl.tmp", "rename slot2.kvl", "fsync .", "fsync slot2.kvl.bak.tmp",
                                 "rename slot2.kvl.bak", "fsync .", "fsync moved.tmp", "rename moved", "fsync ."));
  EXPECT_EQ(MoneyIn(backup), 1);
}

TEST_F(SlotFiles, ASlotOfThisBuildsOwnKeepsTheOlderBuildsOneOut) {
  const auto old = Application::DataFolder().parent_path() / "Tarnholt/saves";
  Put(old / "slot0.kvl", FileWith({}, 1));
  Put(old / "slot2.kvl", FileWith({}, 2));
  Put(old / "slot2.kvl.bak", FileWith({}, 3));
  // A lone backup is enough to claim slot 2, while slot 0 is still copied.
  Put(backup, FileWith({}, 4));
  EXPECT_TRUE(SaveSystem::Exists(0));
  EXPECT_EQ(MoneyIn(backup), 4);
  EXPECT_FALSE(Files::Exists(file));
}

}  // namespace

/// What this process has read from files so far, in bytes.
std::int64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string field;
  std::int64_t value = 0;
  // Walks pairs of name and number and stops with the number of rchar in value, which counts bytes
  // handed over by read calls, cached or not.
  while (io >> field >> value && field != "rchar:") {
  }
  return value;
}

TEST_F(SlotFiles, ListsASlotOfAQuarterOfAGigabyteFromItsFirstBytes) {
  ASSERT_TRUE(Write(7));
  // Grows the file with zeros that need not take up disk space.
  std::filesystem::resize_file(file, 250'000'000);
  const std::int64_t before = BytesRead();
  const std::optional<SaveSystem::Header> listed = slot.Peek();
  const std::int64_t read = BytesRead() - before;
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->money, 7);
  // Its first 4 KiB, and what reading the count itself takes.
  EXPECT_LE(read, 2 * 4096);
}

TEST(SavesFolder, AStartClearsTheWritesCutShortOfTheGamesOwnFilesAndNothingElse) {
  const ScratchFolder data;
  const std::filesystem::path saves = data.Path() / "saves";
  const std::vector<std::filesystem::path> stale{saves / "slot0.kvl.77-0.tmp", saves / "slot0.kvl.bak.77-1.tmp",
                                                 saves / "slot3.kvl.tmp", saves / "moved.77-2.tmp",
                                                 data.Path() / "preferences.txt.77-3.tmp"};
  // These fail on one point each: a name that is not the game's, even with a number in the right
  // form, or a game's name in a subfolder.
  const std::vector<std::filesystem::path> players{data.Path() / "notes.tmp", saves / "diary.tmp",
                                                   saves / "diary.77-4.tmp", saves / "sub" / "keep.tmp",
                                                   saves / "sub" / "slot0.kvl.77-5.tmp"};
  for (const auto& path : stale) ASSERT_TRUE(Files::MakeFolder(path.parent_path()) && Files::WriteAtomically(path, ""));
  for (const auto& path : players) {
    ASSERT_TRUE(Files::MakeFolder(path.parent_path()) && Files::WriteAtomically(path, "the player's"));
  }

  // Starts only now, since the leftovers must exist before the game opens the folder; hence no
  // fixture here.
  Harness game(Harness::Options{.dataFolder = data.Path()});
  ASSERT_TRUE(Application::DataFolderLocked());
  EXPECT_FALSE(SaveSystem::Exists(0));
  // Looks at the name itself without following links, so a dangling link would count as left
  // behind.
  for (const auto& path : stale) EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << path;
  for (const auto& path : players) EXPECT_EQ(Files::Read(path), "the player's") << path;
}
