/*
 * Loads the Steam library at run time and wraps its C functions in an object that owns the
 * session. Start binds the functions first and then connects, and hands out a client only when
 * both have worked. That is why the other methods call their function pointers and pass their
 * interface pointers without checking them.
 */
#include "game/progress/steam_client.h"

#include <array>

#include "platform/core/log.h"

namespace {

constexpr int InitSucceeded = 0;
/// The library writes this much at most.
using ErrorText = std::array<char, 1024>;

}  // namespace

std::unique_ptr<SteamClient> SteamClient::Start(const std::filesystem::path& file) {
  // The constructor is private, which std::make_unique could not reach. On an early return the
  // pointer destroys the half-built client.
  std::unique_ptr<SteamClient> client(new SteamClient(file));
  if (!client->BindEntryPoints()) {
    Log::Warning("The Steam library {} was not found; achievements are off.", file.string());
    return nullptr;
  }
  if (!client->Connect()) {
    Log::Info("Steam is not running; achievements are off.");
    return nullptr;
  }
  return client;
}

SteamClient::~SteamClient() {
  // A failed binding can leave shutDown null, and a failed init has no session to end; started
  // rules out both. The library member outlives this body, so the function is still loaded.
  if (started) shutDown();
}

// The first name that is missing ends the chain and leaves later pointers null, so a client that
// fails here must be dropped. For the apps accessor either of two versions will do.
bool SteamClient::BindEntryPoints() {
  // An interface's version is part of its accessor's name, and each release of the library exports only its own.
  return library.Bind(init, "SteamAPI_InitFlat") && library.Bind(shutDown, "SteamAPI_Shutdown") &&
         library.Bind(runCallbacks, "SteamAPI_RunCallbacks") &&
         library.Bind(findUserStats, "SteamAPI_SteamUserStats_v013") &&
         (library.Bind(findApps, "SteamAPI_SteamApps_v009") || library.Bind(findApps, "SteamAPI_SteamApps_v008")) &&
         library.Bind(getAchievement, "SteamAPI_ISteamUserStats_GetAchievement") &&
         library.Bind(setAchievement, "SteamAPI_ISteamUserStats_SetAchievement") &&
         library.Bind(getStat, "SteamAPI_ISteamUserStats_GetStatInt32") &&
         library.Bind(setStat, "SteamAPI_ISteamUserStats_SetStatInt32") &&
         library.Bind(storeStats, "SteamAPI_ISteamUserStats_StoreStats") &&
         library.Bind(getLanguage, "SteamAPI_ISteamApps_GetCurrentGameLanguage");
}

bool SteamClient::Connect() {
  ErrorText unread{};
  // Recorded before the interfaces are looked up, so that the destructor still shuts Steam down
  // when one of them comes back null.
  started = init(unread.data()) == InitSucceeded;
  if (!started) return false;
  userStats = findUserStats();
  apps = findApps();
  return userStats && apps;
}

bool SteamClient::HasAchievement(const std::string& name) const {
  bool achieved = false;
  return getAchievement(userStats, name.c_str(), &achieved) && achieved;
}

std::optional<int> SteamClient::Stat(const std::string& name) const {
  std::int32_t value = 0;
  // A failed read gives no value rather than 0, which lets a caller tell an unknown statistic from
  // one that stands at zero.
  return getStat(userStats, name.c_str(), &value) ? std::optional(value) : std::nullopt;
}

std::optional<std::string> SteamClient::GameLanguage() const {
  const char* language = getLanguage(apps);
  return language ? std::optional<std::string>(language) : std::nullopt;
}
