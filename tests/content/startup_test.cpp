#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/system/application.h"
#include "support/menu_steps.h"

namespace {

namespace fs = std::filesystem;

/// The asset files that are opened while it lives, by their paths in the asset folder.
class AssetOpenings {
 public:
  AssetOpenings() : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const fs::path& root = Application::AssetFolder();
    Add(root, "");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_directory()) Add(entry.path(), fs::relative(entry.path(), root).string() + "/");
    }
  }
  AssetOpenings(const AssetOpenings&) = delete;
  AssetOpenings& operator=(const AssetOpenings&) = delete;
  ~AssetOpenings() { close(watch); }

  std::vector<std::string> Opened() {
    alignas(inotify_event) char buffer[16384];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && !(event->mask & IN_ISDIR)) opened.push_back(folders[event->wd] + event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opened;
  }

 private:
  void Add(const fs::path& folder, const std::string& prefix) {
    folders[inotify_add_watch(watch, folder.c_str(), IN_OPEN)] = prefix;
  }

  int watch;
  std::map<int, std::string> folders;
  std::vector<std::string> opened;
};

TEST(Startup, WhatTheFirstWorldBuildNeedsIsReadWhileTheTitleShows) {
  GameHarness game;
  WaitForTitle(game);
  AssetOpenings openings;
  StartNewGame(game, 0, "Ready");
  // The view beyond the exit door, the paper of the notes and the scratched tally: the build's own, behind the fade.
  EXPECT_THAT(openings.Opened(), testing::AllOf(testing::Not(testing::Contains("Shaders/Models/Outside.glsl")),
                                                testing::Not(testing::Contains("Props/note.png")),
                                                testing::Not(testing::Contains("Decals/tally.png"))));
}

}  // namespace
