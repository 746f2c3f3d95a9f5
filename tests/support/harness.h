#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/system/engine.h"

/// The real engine without a window, on a clock that the test steps. It has a fresh data folder and seeded chance, and
/// begins with an empty scene unless it is given a start-up.
class Harness {
 public:
  struct Options {
    Startup startup;
    IVec2 size{1280, 720};
    bool touch = false;
    double framesPerSecond = 60;
    /// Every so many stepped frames is drawn too; none when 0.
    int drawEvery = 0;
    /// To start again on what an earlier harness left. Empty for a new folder that goes with the harness.
    std::filesystem::path dataFolder;
  };

  Harness();
  explicit Harness(const Options& options);
  ~Harness();

  Engine& GetEngine() { return *engine; }

  /// Frames are not drawn unless a picture is asked for.
  void Step(int frames = 1);
  /// Steps through this much real time.
  void Run(double seconds);
  /// Steps until the condition holds. False when it still does not after that much real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  /// Steps one frame and draws it.
  Bitmap Draw();
  void SaveFrame(const std::filesystem::path& png);
  /// Steps through this much time and returns what was heard, left and right interleaved.
  std::vector<float> Listen(double seconds);

  // These take effect in the next frame. Positions are pixels from the bottom left.
  void Press(Key key);
  void Release(Key key);
  void Press(MouseButton button);
  void Release(MouseButton button);
  void MoveMouseTo(Vec2 position);
  void MoveMouseBy(Vec2 delta);
  void Scroll(float notches);
  void Type(std::string text);
  void Edit(const TextEdit& edit);
  /// `Stationary` needs no telling.
  void Finger(int id, Touch::Phase phase, Vec2 position);
  void SetScreen(IVec2 size);
  void SetSafeArea(Vec2 min, Vec2 max);

  // These press, step, release and step.
  void Tap(Key key);
  void Click(MouseButton button = MouseButton::Left);
  /// With the mouse, or with a finger on a touch device.
  void ClickAt(Vec2 position);

  /// The lines logged at a level or above since the harness was made.
  std::vector<std::string> Logged(Log::Level atLeast = Log::Level::Info) const;

 private:
  struct LogBook;

  double frameSeconds;
  int drawEvery;
  long framesStepped = 0;
  std::filesystem::path ownFolder;
  std::unique_ptr<LogBook> logBook;
  std::unique_ptr<Engine> engine;
};
