#include "platform/system/application.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>

#include "platform/system/internal/application_state.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ProgramName = "tarnholt";

struct State {
  fs::path dataFolder;
  bool dataFolderLocked = false;
  bool focused = true;
} state;

// Also set by the signal handler, which may stop the main thread anywhere.
std::atomic<bool> quitting = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void QuitOnSignal(int /*signal*/) { quitting = true; }

/// Takes over a folder name that SDL allocated. The working folder stands in when SDL has none.
fs::path Adopt(char* folder) {
  const fs::path path = folder ? fs::path(folder).parent_path() : fs::path(".");
  SDL_free(folder);
  return path;
}

fs::path FindAssets() {
  const fs::path programFolder = Adopt(SDL_GetBasePath());
  const fs::path built = programFolder / "assets";
  std::error_code ignored;
  // Installed, under games/ as Debian has it: never where a data folder could lie, such as share/tarnholt for a
  // user's own prefix.
  return fs::is_directory(built, ignored) ? built : programFolder.parent_path() / "share" / "games" / ProgramName;
}

}  // namespace

namespace Application {

std::string_view Version() { return TARNHOLT_VERSION; }

const fs::path& DataFolder() { return state.dataFolder; }

bool DataFolderLocked() { return state.dataFolderLocked; }

const fs::path& AssetFolder() {
  static const fs::path folder = FindAssets();
  return folder;
}

std::string SystemLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string tag = locales && locales->language ? locales->language : "";
  if (!tag.empty() && locales->country) tag.append("-").append(locales->country);
  SDL_free(locales);
  return tag;
}

bool Focused() { return state.focused; }

void Quit() { quitting = true; }

bool Quitting() { return quitting; }

}  // namespace Application

namespace ApplicationState {

void Reset(const fs::path& dataFolder) {
  state = {.dataFolder = dataFolder.empty() ? Adopt(SDL_GetPrefPath(ProgramName, ProgramName)) : dataFolder};
  quitting = false;
  std::error_code ignored;
  fs::create_directories(state.dataFolder, ignored);
}

void QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = QuitOnSignal;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

void SetDataFolderLocked(bool locked) { state.dataFolderLocked = locked; }

void SetFocused(bool focused) { state.focused = focused; }

bool OnPhone() { return std::string_view(SDL_GetPlatform()) == "Android"; }

}  // namespace ApplicationState
