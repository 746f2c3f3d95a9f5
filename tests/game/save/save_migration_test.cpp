#include "game/save/save_migration.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "game/save/save_bytes.h"
#include "platform/core/log.h"
#include "platform/system/files.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

/// Three slots of an older build, each with its backup, told apart by their money.
class OlderSaves : public testing::Test {
 protected:
  OlderSaves() {
    Log::Redirect([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    for (int slot = 0; slot < 3; ++slot) {
      oldFiles[fmt::format("slot{}.kvl", slot)] = FileWith({{"noise", std::string(70'000 + slot, 'n')}}, 10 * slot + 2);
      oldFiles[fmt::format("slot{}.kvl.bak", slot)] = FileWith({}, 10 * slot + 1);
    }
    for (const auto& [name, bytes] : oldFiles) Put(old / name, bytes);
  }

  ~OlderSaves() override {
    Files::SetGate(nullptr);
    Log::Redirect(nullptr);
  }

  static void Put(const fs::path& path, std::string_view bytes) {
    ASSERT_TRUE(Files::MakeFolder(path.parent_path()));
    ASSERT_TRUE(Files::WriteAtomically(path, bytes));
  }

  /// As the game starts: holding the lock, it clears what writes cut short left, and then copies.
  void Start() const {
    Files::RemoveStaged(folder, IsSavesFile);
    MoveOldSaves(folder);
  }

  /// The copy in a process of its own, killed at its `call`th file call. False when it ends before that.
  bool KilledAt(int call) const {
    const pid_t child = fork();
    if (child == 0) {
      int calls = 0;
      Files::SetGate([&](auto&&...) {
        if (calls++ == call) raise(SIGKILL);
        return true;
      });
      MoveOldSaves(folder);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  /// The names of the old files that are not in the new folder as they were.
  std::vector<std::string> Missing() const {
    std::vector<std::string> missing;
    for (const auto& [name, bytes] : oldFiles) {
      if (Files::Read(folder / name) != bytes) missing.push_back(name);
    }
    return missing;
  }

  const ScratchFolder scratch;
  const fs::path root = scratch.Path();
  const fs::path folder = root / "company/tarnholt/saves";
  const fs::path old = root / "company/Tarnholt/saves";
  std::map<std::string, std::string> oldFiles;
  std::vector<std::string> warnings;
};

TEST_F(OlderSaves, NoKillOrFailureDuringTheCopyLosesAFile) {
  int calls = 0;
  Files::SetGate([&](auto&&...) { return ++calls > 0; });
  Start();
  Files::SetGate(nullptr);
  ASSERT_THAT(Missing(), IsEmpty());
  // The reads, the six files' writes and the mark that ends the copy.
  EXPECT_GT(calls, 6 * 6);

  for (int call = 0; call <= calls; ++call) {
    fs::remove_all(folder);
    SCOPED_TRACE(call);
    EXPECT_EQ(KilledAt(call), call < calls);
    Start();
    EXPECT_THAT(Missing(), IsEmpty());
    EXPECT_THAT(StagedIn(folder), IsEmpty());

    fs::remove_all(folder);
    int counted = 0;
    Files::SetGate([&](auto&&...) { return counted++ != call; });
    MoveOldSaves(folder);
    Files::SetGate(nullptr);
    Start();
    EXPECT_THAT(Missing(), IsEmpty());
    EXPECT_THAT(StagedIn(folder), IsEmpty());
  }
  EXPECT_THAT(Files::List(old), testing::SizeIs(6));
}

TEST_F(OlderSaves, AFileThatCannotBeCopiedHoldsBackNoOther) {
  fs::resize_file(old / "slot0.kvl", 300 << 20);
  oldFiles.erase("slot0.kvl");
  // Full for the first write of slot 1's file alone.
  bool full = true;
  Files::SetGate([&](std::string_view call, const fs::path& path) {
    return call != "write" || !path.filename().string().starts_with("slot1.kvl.") || !std::exchange(full, false);
  });
  Start();
  Files::SetGate(nullptr);
  EXPECT_THAT(Missing(), testing::ElementsAre("slot1.kvl"));
  EXPECT_THAT(warnings,
              testing::Contains("Could not move old save " + (old / "slot0.kvl").string() + ": it is too large"));

  Start();
  EXPECT_THAT(Missing(), IsEmpty());
  EXPECT_FALSE(Files::Exists(folder / "slot0.kvl"));
  EXPECT_TRUE(Files::Exists(folder / "moved"));
}

TEST_F(OlderSaves, NeverReplaceOrOutrankAFileOfThisBuild) {
  const std::string own = FileWith({}, 99);
  Put(folder / "slot1.kvl", own);
  Start();
  EXPECT_EQ(Files::Read(folder / "slot1.kvl"), own);
  EXPECT_THAT(Missing(), testing::ElementsAre("slot1.kvl", "slot1.kvl.bak"));

  // A slot deleted once all has come over stays deleted.
  for (const char* name : {"slot2.kvl", "slot2.kvl.bak"}) fs::remove(folder / name);
  Start();
  EXPECT_FALSE(Files::Exists(folder / "slot2.kvl") || Files::Exists(folder / "slot2.kvl.bak"));
}

}  // namespace
