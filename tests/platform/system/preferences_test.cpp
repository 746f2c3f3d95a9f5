/*
 * Checks what preferences keep through saving and loading, and how loading copes with damaged or
 * unreadable files. Set changes only memory, Save writes the file, and Load replaces memory with
 * what the file holds, so calling Load stands in for a restart.
 */
#include "platform/system/preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/harness.h"

namespace {

TEST(Preferences, SurviveARestartOnlyOnceSaved) {
  Harness game;
  Preferences::SetFloat("volume", 0.1f);
  // A line break and a backslash both have to be escaped, since the file holds one entry per line.
  Preferences::SetString("name", "two\nlines = \\n");
  Preferences::Save();
  Preferences::SetInt("unsaved", 1);
  Preferences::Load();
  EXPECT_EQ(Preferences::GetFloat("volume", 1), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "two\nlines = \\n");
  EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST(Preferences, ADamagedFileKeepsItsReadableEntries) {
  Harness game;
  ASSERT_TRUE(Files::WriteAtomically(Application::DataFolder() / "preferences.txt",
                                     "int a = 3\n\xff\x01 junk\nint b = 4x\n = \nint c = 99999999999\nfloat d = 2"));
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("a", 0), 3);
  EXPECT_FALSE(Preferences::Has("b"));
  EXPECT_FALSE(Preferences::Has("c"));
  EXPECT_EQ(Preferences::GetFloat("d", 0), 2);
}

TEST(Preferences, AFileThatCannotBeReadLeavesTheDefaultsAndSaysSoOnce) {
  Harness game;
  const std::filesystem::path file = Application::DataFolder() / "preferences.txt";
  const std::pair<std::string, std::function<void()>> cases[]{
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a link to random noise", [&] { std::filesystem::create_symlink("/dev/urandom", file); }},
      {"a gibibyte of zeros",
       [&] {
         ASSERT_TRUE(Files::WriteAtomically(file, "int a = 1\n"));
         // The first line would still parse, so the file has to be refused for its size before any
         // entry is taken from it.
         std::filesystem::resize_file(file, 1 << 30);
       }},
  };
  const auto warnings = [&] { return game.Logged(Log::Level::Warning); };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove(file);
    Preferences::Load();
    // Counted after loading without a file, so only the odd file's warning is measured.
    const std::size_t before = warnings().size();
    make();
    // A value in memory must not survive a load that fails.
    Preferences::SetInt("a", 2);
    Preferences::Load();
    EXPECT_FALSE(Preferences::Has("a"));
    ASSERT_EQ(warnings().size(), before + 1);
    EXPECT_THAT(warnings().back(), testing::StartsWith("Could not read " + file.string()));
    // Quitting puts a sound file in its place.
    Preferences::SetInt("a", 3);
    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("a", 0), 3);
    EXPECT_EQ(warnings().size(), before + 1);
  }
}

}  // namespace
