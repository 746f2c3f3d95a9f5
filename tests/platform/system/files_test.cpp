/*
 * Exercises writing, reading and clearing up files in a scratch folder, including the ways in
 * which a write can be cut short. A write stages its contents under a temporary name beside the
 * target and then renames it into place, and Stage and Commit expose these two halves. The gate is
 * asked before file calls and can refuse one, which lets tests watch the names used or make a
 * chosen call fail. It is shared state, so a test that sets it must clear it again.
 */
#include "platform/system/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <regex>

#include "support/scratch_folder.h"

namespace {

using testing::IsEmpty;

namespace fs = std::filesystem;

class FilesOnDisk : public testing::Test {
 protected:
  // The gates refer to locals of a test, so none may stay set when an ASSERT leaves that test
  // early.
  ~FilesOnDisk() override { Files::SetGate(nullptr); }

  /// The files that these tests write as the game would.
  static bool Written(std::string_view name) { return name == "preferences.txt" || name == "victim"; }

  // Looks at the entry itself and not at what a link leads to, so a link to a plain file does not
  // count.
  static bool IsPlain(const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }

  /// The name the next write of `path` stages its contents under, and the few after it.
  static std::vector<fs::path> NextStagedNames(const fs::path& path, int count) {
    fs::path seen;
    Files::SetGate([&](std::string_view call, const fs::path& at) {
      // Only the first open is the staged file; a later one in the same write must not replace it.
      if (call == "open" && seen.empty()) seen = at;
      return true;
    });
    EXPECT_TRUE(Files::WriteAtomically(path.parent_path() / "probe", ""));
    Files::SetGate(nullptr);
    std::smatch number;
    // Kept in a variable because the matches point into this string.
    const std::string name = seen.string();
    EXPECT_TRUE(std::regex_search(name, number, std::regex(R"(\.(\d+)-(\d+)\.tmp$)")));
    std::vector<fs::path> names;
    for (int next = std::stoi(number[2]) + 1; count-- > 0; ++next) {
      names.push_back(fmt::format("{}.{}-{}.tmp", path.string(), number[1].str(), next));
    }
    return names;
  }

  // Declared first, since the paths below are built from it in order of declaration.
  const ScratchFolder scratch;
  const fs::path folder = scratch.Path();
  const fs::path file = folder / "preferences.txt";
  const fs::path victim = folder / "victim";
};

// Opening such a name carelessly would hang on the pipe, or write through the link into the
// victim.
TEST_F(FilesOnDisk, APipeOrALinkAtATemporaryNameChangesNoOtherFile) {
  const std::pair<std::string, std::function<void(const fs::path&)>> plants[]{
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a link", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
      {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
      {"a stale file", [](const fs::path& at) { std::ofstream(at) << "stale"; }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    for (const fs::path& path : {file, victim}) ASSERT_TRUE(Files::WriteAtomically(path, "old"));
    // Both the name of older builds and the very ones that the next writes would take.
    std::vector<fs::path> names = NextStagedNames(file, 2);
    names.push_back(file.string() + ".tmp");
    for (const fs::path& name : names) plant(name);

    // Two writes, so that each of the two foreseen names is run into.
    for (const std::string_view contents : {"new", "newer"}) {
      ASSERT_TRUE(Files::WriteAtomically(file, contents));
      EXPECT_EQ(Files::Read(file), contents);
      EXPECT_TRUE(IsPlain(file));
    }
    EXPECT_EQ(Files::Read(victim), "old");
    // Also clears the ground for the next round, which could not plant anything under the fixed
    // `.tmp` name while it was taken.
    Files::RemoveStaged(folder, Written);
    EXPECT_THAT(StagedIn(folder), IsEmpty());
  }
}

// Fails the first call of a write, then the second, and so on, so that every point of failure has
// its turn.
TEST_F(FilesOnDisk, AWriteThatFailsLeavesTheOldContentsAndNoTemporaryFile) {
  ASSERT_TRUE(Files::WriteAtomically(file, "old"));
  for (int failing = 0;; ++failing) {
    SCOPED_TRACE(failing);
    int calls = 0;
    Files::SetGate([&](auto&&...) { return calls++ != failing; });
    const bool written = static_cast<bool>(Files::WriteAtomically(file, std::string(200'000, 'n')));
    Files::SetGate(nullptr);
    // The write ended before reaching the call that was to fail, so all have been tried. A write
    // of 5 calls ends the loop at `failing` 5.
    if (calls <= failing) break;
    EXPECT_FALSE(written);
    EXPECT_THAT(StagedIn(folder), IsEmpty());
    // Whole, old or new: the new ones are in place where only the sync of the folder after the rename failed.
    EXPECT_THAT(Files::Read(file)->size(), testing::AnyOf(3u, 200'000u));
  }
}

TEST_F(FilesOnDisk, APlainReadRefusesWhatIsNotAPlainFileAndReadsAStartAlone) {
  ASSERT_TRUE(Files::WriteAtomically(file, "0123456789"));
  // The last argument limits the size of the file, not of the part read: ten bytes pass a limit of
  // 10, and a limit of 9 refuses them.
  EXPECT_EQ(*Files::ReadStart(file, 4, 10), "0123");
  EXPECT_EQ(*Files::ReadStart(file, 40, 10), "0123456789");
  EXPECT_EQ(Files::ReadPlain(file, 9).Why().reason, "it is too large");
  EXPECT_EQ(Files::ReadPlain(folder / "missing", 9).Why().error, ENOENT);

  const fs::path odd = folder / "odd";
  const std::pair<std::string, std::function<void()>> cases[]{
      {"a pipe", [&] { ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", odd); }},
      {"a folder", [&] { fs::create_directory(odd); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // Removes a link and not its target. The name has to be free, or the next odd thing could not
    // be made.
    fs::remove_all(odd);
    make();
    // The kind must be checked before reading: a pipe without a writer could block, and the device
    // never ends.
    EXPECT_EQ(Files::ReadStart(odd, 4, 1 << 20).Why().reason, "it is not a plain file");
  }
}

// Each stage has a temporary name of its own, so neither write can spoil the other's contents.
// Whichever is committed last is what remains.
TEST_F(FilesOnDisk, TwoWritesOfOneFileUnderWayAtOnceStageApart) {
  const Result<Files::Staged> first = Files::Stage(file, "first");
  const Result<Files::Staged> second = Files::Stage(file, "second");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->temporary, second->temporary);
  ASSERT_TRUE(Files::Commit(*first));
  EXPECT_EQ(Files::Read(file), "first");
  ASSERT_TRUE(Files::Commit(*second));
  EXPECT_EQ(Files::Read(file), "second");
}

TEST_F(FilesOnDisk, WritesCutShortAreClearedAwayAndNothingElse) {
  const fs::path saves = folder / "saves";
  ASSERT_TRUE(Files::MakeFolder(saves / "sub"));
  for (const fs::path& kept : {file, victim, saves / "slot0.kvl"}) ASSERT_TRUE(Files::WriteAtomically(kept, "kept"));
  // Staged but never committed, just as a write that was interrupted leaves things.
  ASSERT_TRUE(Files::Stage(file, "cut short"));
  ASSERT_TRUE(Files::Stage(saves / "slot0.kvl", "cut short"));
  fs::create_symlink(victim, saves / "slot0.kvl.bak.tmp");
  ASSERT_EQ(mkfifo((folder / "preferences.txt.tmp").c_str(), 0600), 0);
  // The player's own, some of them named as the game's would be, but for files that the game never writes.
  const std::vector<fs::path> players{folder / "notes.tmp", saves / "diary.tmp", saves / "diary.1-2.tmp",
                                      saves / "sub" / "keep.tmp", saves / "sub" / "slot0.kvl.1-2.tmp"};
  for (const fs::path& own : players) ASSERT_TRUE(Files::WriteAtomically(own, "the player's"));

  // The filter is given the target's name without the temporary ending, so `slot0.kvl.bak.tmp` is
  // judged as `slot0.kvl.bak`.
  const auto slots = [](std::string_view name) { return name.starts_with("slot"); };
  Files::RemoveStaged(folder, Written);
  Files::RemoveStaged(saves, slots);
  EXPECT_THAT(Files::List(folder), testing::UnorderedElementsAre(file, victim, players[0]));
  EXPECT_THAT(Files::List(saves), testing::UnorderedElementsAre(saves / "slot0.kvl", players[1], players[2]));
  // Clearing does not go down into subfolders, so even a name that the filter would accept stays
  // here.
  EXPECT_THAT(Files::List(saves / "sub"), testing::UnorderedElementsAre(players[3], players[4]));
  // The link was removed, not the file it led to.
  EXPECT_EQ(Files::Read(victim), "kept");
}

}  // namespace
