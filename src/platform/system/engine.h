#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/system/folder_lock.h"

/// What a program does as the engine comes up, in the order of the fields.
struct Startup {
  /// Before any scene exists: defines scenes and resources, and resets static state.
  std::function<void()> registration;
  std::function<void()> beforeFirstScene;
  /// Empty to begin with nothing.
  std::string firstScene;
  std::function<void()> afterFirstScene;
};

/// Owns the platform's services and drives the frame. One exists at a time.
class Engine {
 public:
  struct Options {
    std::string title;
    /// Draws off screen, mixes sound to memory and takes no input from the system.
    bool headless = false;
    bool touch = false;
    IVec2 size{1280, 720};
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
  };

  /// Logs the reason and returns null when there is no display or no OpenGL ES 3, or when another process runs on the
  /// data folder; that one is left untouched. Unless headless, SIGINT and SIGTERM from now on ask the program to quit.
  static std::unique_ptr<Engine> Create(const Options& options);
  ~Engine();

  /// A quit that is asked for meanwhile, as by a signal, skips the stages that have not begun.
  void Boot(const Startup& startup);
  /// Runs frames on the real clock until something asks to quit, then quits.
  void Run();

  /// One frame that takes the given real time.
  void RunFrame(double seconds, bool draw);
  void SetFocused(bool focused);
  void SetSuspended(bool on);
  /// Tells every component and saves the preferences.
  void Quit();

 private:
  Engine() = default;

  bool suspended = false;
  FolderLock dataFolderLock;
};
