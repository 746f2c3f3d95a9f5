/*
 * Exports the few flat Steam functions that the bridge calls, all working on one static record
 * that the tests reach through StandIn.
 */
#include "steam_stand_in.h"

namespace {

constexpr int NoClient = 2;

SteamStandIn steam;

}  // namespace

extern "C" {

SteamStandIn* StandIn() { return &steam; }

int SteamAPI_InitFlat(char*) {
  // Adds one only if the client is running, so a matching shutdown brings the count back to zero.
  steam.sessions += steam.running;
  return steam.running ? 0 : NoClient;
}

void SteamAPI_Shutdown() { --steam.sessions; }
void SteamAPI_RunCallbacks() { ++steam.pumps; }
void* SteamAPI_SteamUserStats_v013() { return &steam; }
// The handle is the address of the language field, which is why the language function below takes
// a pointer to a string and merely dereferences it.
void* SteamAPI_SteamApps_v008() { return &steam.language; }

bool SteamAPI_ISteamUserStats_GetAchievement(SteamStandIn* self, const char* name, bool* achieved) {
  *achieved = self->achievements.contains(name);
  return true;
}

bool SteamAPI_ISteamUserStats_SetAchievement(SteamStandIn* self, const char* name) {
  if (!self->refusing) self->achievements.insert(name);
  return !self->refusing;
}

bool SteamAPI_ISteamUserStats_GetStatInt32(SteamStandIn* self, const char* name, int* value) {
  // Looked up first, because indexing the map would create the unknown name.
  if (!self->stats.contains(name)) return false;
  *value = self->stats[name];
  return true;
}

bool SteamAPI_ISteamUserStats_SetStatInt32(SteamStandIn* self, const char* name, int value) {
  if (!self->refusing) self->stats[name] = value;
  return !self->refusing;
}

bool SteamAPI_ISteamUserStats_StoreStats(SteamStandIn* self) {
  ++self->stores;
  return true;
}

const char* SteamAPI_ISteamApps_GetCurrentGameLanguage(const char** self) { return *self; }
}
