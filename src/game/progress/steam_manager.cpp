/*
 * Keeps one Steam client alive across scenes and offers achievements and statistics through static
 * calls. Changes go to the client at once but set a flag, and OnUpdate stores them in batches, at
 * most once per interval. OnQuit stores what is left and ends the session, after which the static
 * calls do nothing.
 */
#include "game/progress/steam_manager.h"

#include "game/progress/achievements.h"
#include "game/progress/steam_client.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"

namespace {

constexpr double StoreInterval = 5;

}  // namespace

void SteamManager::Install(const std::filesystem::path& library) {
  if (instance || Input::IsTouchDevice()) return;
  Node& node = Node::Create("Steam");
  node.KeepAcrossScenes();
  instance = node.Add<SteamManager>(library);
}

SteamManager::SteamManager(const std::filesystem::path& library) : client(SteamClient::Start(library)) {}
// Defined here because the header only declares SteamClient, and destroying the unique_ptr needs
// the full type.
SteamManager::~SteamManager() = default;

bool SteamManager::Initialized() { return instance && instance->client; }

bool SteamManager::Unlock(std::string_view apiName) {
  if (!Initialized()) return false;
  const std::string name(apiName);
  // An achievement that is already held counts as success without marking anything for storing.
  if (instance->client->HasAchievement(name)) return true;
  const bool set = instance->client->SetAchievement(name);
  instance->storePending |= set;
  return set;
}

void SteamManager::RaiseStat(std::string_view apiName, int value) {
  if (!Initialized()) return;
  const std::string name(apiName);
  const std::optional<int> known = instance->client->Stat(name);
  // A statistic that cannot be read is left alone, since writing it blindly might lower it.
  if (known && *known < value) instance->storePending |= instance->client->SetStat(name, value);
}

std::optional<std::string> SteamManager::GameLanguage() {
  return Initialized() ? instance->client->GameLanguage() : std::nullopt;
}

void SteamManager::OnUpdate() {
  // Runs before the check for a client, so achievements advance without Steam too.
  Achievements::Tick(false);
  if (!client) return;
  client->PumpCallbacks();
  if (!storePending || Time::UnscaledNow() < nextStore) return;
  // The flag falls before the store, and changes made during the next five seconds raise it again
  // for one common store.
  storePending = false;
  nextStore = Time::UnscaledNow() + StoreInterval;
  client->Store();
}

void SteamManager::OnQuit() {
  if (client && storePending) client->Store();
  client.reset();
}
