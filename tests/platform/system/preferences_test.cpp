#include "platform/system/preferences.h"

#include <gtest/gtest.h>

#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/harness.h"

namespace {

TEST(Preferences, SurviveARestartOnlyOnceSaved) {
  Harness game;
  Preferences::SetFloat("volume", 0.1f);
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

}  // namespace
