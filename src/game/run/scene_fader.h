#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

class Image;
class Label;

/// The only way from one scene to another: through black, on real time.
class SceneFader final : public Component {
 public:
  static constexpr std::string_view MenuScene = "Menu";
  static constexpr std::string_view GameScene = "Main";

  static inline Ref<SceneFader> I;

  /// Makes the fader, which outlives every scene, and fades the first one in.
  static void Boot();
  /// Ignored while a change runs.
  static void Load(std::string_view scene);
  /// From `Load` until the new scene has faded in.
  static bool Busy() { return I && I->busy; }
  /// The scene of the last change that was started.
  static const std::string& Target() { return target; }

 private:
  void OnCreate() override;

  Routine Change();
  Routine FadeIn(float seconds);
  void Set(float darkness);

  static inline std::string target;

  Ref<Image> black;
  Ref<Label> loading;
  bool busy = false;
};
