#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

class SteamClient;

/// The bridge to the Steam client. Without a client every operation does nothing.
class SteamManager final : public Component {
 public:
  static constexpr std::string_view UsualLibrary = "libsteam_api.so";

  /// Makes the bridge, which outlives every scene. A touch device has none.
  static void Install(const std::filesystem::path& library = UsualLibrary);
  static bool Initialized();

  /// Whether the client now has the achievement.
  static bool Unlock(std::string_view apiName);
  /// Never lowers the statistic.
  static void RaiseStat(std::string_view apiName, int value);
  /// The client's name for the language chosen for this game, such as "german".
  static std::optional<std::string> GameLanguage();

  explicit SteamManager(const std::filesystem::path& library);
  ~SteamManager() override;

 private:
  void OnUpdate() override;
  void OnQuit() override;

  static inline Ref<SteamManager> instance;

  std::unique_ptr<SteamClient> client;
  bool storePending = false;
  double nextStore = 0;
};
