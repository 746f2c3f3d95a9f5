#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/shared_library.h"

/// A session with the running Steam client, through the plain C entry points of its library. Ends when destroyed.
class SteamClient {
 public:
  /// Null, with one line in the log, when there is no usable library or no running client.
  static std::unique_ptr<SteamClient> Start(const std::filesystem::path& file);
  ~SteamClient();

  void PumpCallbacks() const { runCallbacks(); }

  /// False too when the client cannot tell.
  bool HasAchievement(const std::string& name) const;
  bool SetAchievement(const std::string& name) const { return setAchievement(userStats, name.c_str()); }
  std::optional<int> Stat(const std::string& name) const;
  bool SetStat(const std::string& name, int value) const { return setStat(userStats, name.c_str(), value); }
  void Store() const { storeStats(userStats); }
  std::optional<std::string> GameLanguage() const;

 private:
  explicit SteamClient(const std::filesystem::path& file) : library(file) {}

  bool BindEntryPoints();
  bool Connect();

  SharedLibrary library;
  bool started = false;
  void* userStats = nullptr;
  void* apps = nullptr;

  int (*init)(char* errorText) = nullptr;
  void (*shutDown)() = nullptr;
  void (*runCallbacks)() = nullptr;
  void* (*findUserStats)() = nullptr;
  void* (*findApps)() = nullptr;
  bool (*getAchievement)(void* userStats, const char* name, bool* achieved) = nullptr;
  bool (*setAchievement)(void* userStats, const char* name) = nullptr;
  bool (*getStat)(void* userStats, const char* name, std::int32_t* value) = nullptr;
  bool (*setStat)(void* userStats, const char* name, std::int32_t value) = nullptr;
  bool (*storeStats)(void* userStats) = nullptr;
  const char* (*getLanguage)(void* apps) = nullptr;
};
