#pragma once

#include <string_view>

#include "platform/scene/component.h"

class SoundSource;

/// The game's one piece of music on a loop, faded in and out on real time.
class Music : public Component {
 public:
  static constexpr std::string_view Theme = "Music/MenuTheme";

 protected:
  Music(float secondsIn, float secondsOut) : fadeIn(secondsIn), fadeOut(secondsOut) {}

  /// The scene is the active one, and no change away from it has begun.
  static bool StaysIn(std::string_view scene);

  /// One frame's fading.
  void FadeTowards(bool audible);
  void Rewind();

 private:
  void OnCreate() override;

  Ref<SoundSource> source;
  float fadeIn;
  float fadeOut;
  float fade = 0;
};

/// Plays on the title.
class MenuMusic final : public Music {
 public:
  static void Boot();
  MenuMusic();

 private:
  void OnUpdate() override;
};

/// Plays from the first sight of the exit door until the escape summary has been closed.
class DoorMusic final : public Music {
 public:
  static constexpr std::string_view SeenFlag = "door_seen";

  static void Boot();
  DoorMusic();

 private:
  void OnUpdate() override;

  void LookForDoor();
  void FollowRun();

  double nextLook = 0;
  bool on = false;
  bool endingShown = false;
};
