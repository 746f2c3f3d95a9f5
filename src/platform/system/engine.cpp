/*
 * Brings the platform's services up in a fixed order, drives frames until something asks to quit,
 * and takes the services down again. `Create` readies the data folder, its lock and the window
 * before the services that follow; `Boot` then runs the startup stages, and `Run` repeats event
 * pump, frame and sleep. A frame latches input and loads a pending scene before physics, updates
 * and drawing. Changes of focus, suspension and quitting reach the components through one helper.
 */
#include "platform/system/engine.h"

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/audio/internal/mixer.h"
#include "platform/canvas/canvas_system.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/internal/input_feed.h"
#include "platform/physics/simulation.h"
#include "platform/render/renderer.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/internal/schedule.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/system/display.h"
#include "platform/system/files.h"
#include "platform/system/folder_lock.h"
#include "platform/system/internal/application_state.h"
#include "platform/system/internal/window.h"
#include "platform/system/internal/window_events.h"
#include "platform/system/preferences.h"
#include "platform/text/text_system.h"

namespace {

constexpr double SuspendedPollSeconds = 0.05;

// A ".txt" wins over a ".csv" of the same name; null when neither can be read.
std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) {
  for (const char* extension : {".txt", ".csv"}) {
    if (auto text = Files::ReadAsset(std::string(path) + extension)) {
      return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
    }
  }
  return nullptr;
}

template <class... Args>
void TellEveryComponent(void (Component::*callback)(Args...), Args... args) {
  // Walks a list gathered beforehand, so a callback may destroy a component that is still to come;
  // hence the check for each. Components on inactive nodes are not told.
  for (Component* component : Scene::FindAll<Component>()) {
    if (component->Alive()) (component->*callback)(args...);
  }
}

void SleepUntil(double realTime) {
  std::this_thread::sleep_for(std::chrono::duration<double>(realTime - Time::Real()));
}

void RunPhysics(Schedule& schedule) {
  // A frame may take no step or several, so what is drawn is interpolated by the fraction of a
  // step left over.
  while (Clock::NextStep()) {
    schedule.RunPhysicsSteps();
    Simulation::Step();
  }
  Simulation::Interpolate(Time::StepFraction());
}

void DrawFrame() {
  TextSystem::WarmGlyphs();
  Renderer::DrawFrame(Display::Size(), CanvasSystem::BuildOverlay());
  if (Window::Headless()) return;
  Renderer::Present(Window::PixelSize());
  Window::Swap();
}

/// Where the lock cannot be taken for another reason than a second copy, such as a file system without locks, the
/// program runs unguarded rather than not at all.
std::optional<FolderLock> LockDataFolder(std::string_view title) {
  Result<FolderLock> lock = FolderLock::Take(Application::DataFolder());
  if (lock) return std::move(*lock);
  if (lock.Why().error == EWOULDBLOCK) {
    Log::Error("{} is already running on this data folder.", title);
    return std::nullopt;
  }
  Log::Warning("Could not lock the data folder: {}", lock.Why().reason);
  // Holds nothing, yet is not `nullopt`: `Create` goes on, and `DataFolderLocked` answers false.
  return FolderLock();
}

}  // namespace

std::unique_ptr<Engine> Engine::Create(const Options& options) {
  ApplicationState::Reset(options.dataFolder);
  // After `Reset`, which clears the quit flag and would lose a signal that came before it.
  if (!options.headless) ApplicationState::QuitOnSignals();
  // `Reset` has created the folder by now, which the lock needs in order to open it. Preferences
  // are loaded only once the lock is settled.
  std::optional<FolderLock> lock = LockDataFolder(options.title);
  if (!lock) return nullptr;
  if (!Window::Open(options.title, options.size, options.headless)) return nullptr;
  ApplicationState::SetDataFolderLocked(lock->Held());
  Preferences::Load();
  Clock::Reset();
  InputFeed::Reset(options.touch || ApplicationState::OnPhone());
  InputFeed::MoveMouse(Vec2(Display::Size()) * 0.5f, Vec2(0));
  Resources::SetLoader<TextAsset>(LoadTextAsset);
  Mixer::Start(options.headless);
  Renderer::Start();
  TextSystem::Start();
  CanvasSystem::Start();
  std::unique_ptr<Engine> engine(new Engine);
  // Until here the lock is a local, so a failed `Window::Open` releases it on return.
  engine->dataFolderLock = std::move(*lock);
  return engine;
}

// The lock is a member and goes only after this body, so the folder stays locked throughout the
// shutdown. Preferences are saved in `Quit`, not here.
Engine::~Engine() {
  SceneLoader::Shutdown();
  Renderer::EndFrame();
  Simulation::Reset();
  Mixer::Stop();
}

void Engine::Boot(const Startup& startup) {
  const auto stage = [](const std::function<void()>& run) {
    // What a quit skips has made nothing that it would have to save.
    if (run && !Application::Quitting()) run();
  };
  stage(startup.registration);
  stage(startup.beforeFirstScene);
  stage([&] {
    if (!startup.firstScene.empty()) Scene::Load(startup.firstScene);
    // `Load` alone would wait for the next frame; this makes the scene now, so that
    // `afterFirstScene` finds it. It also runs without a first scene, for one that an earlier
    // stage asked for.
    SceneLoader::LoadPending();
  });
  stage(startup.afterFirstScene);
}

void Engine::Run() {
  double lastFrame = Time::Real();
  double due = lastFrame;
  while (!Application::Quitting()) {
    WindowEvents::Pump(*this);
    const double now = Time::Real();
    if (!suspended) RunFrame(now - lastFrame, true);
    // Moves on even while suspended, so the first frame after a pause is not handed the whole
    // pause as its length.
    lastFrame = now;
    // Counting from when the frame was due keeps late wake-ups from lowering the rate.
    const int cap = Display::FrameCap();
    // With a cap of 50 and a frame due at 10.00 s, the next is due at 10.02 even if this one woke
    // at 10.003. If it ends only at 10.05, that becomes the due time, and no burst of frames
    // follows to catch up. Without a cap nothing is added and the sleep is empty.
    due = std::max(due + (suspended ? SuspendedPollSeconds : cap > 0 ? 1.0 / cap : 0), Time::Real());
    SleepUntil(due);
  }
  Quit();
}

void Engine::RunFrame(double seconds, bool draw) {
  Schedule& schedule = Schedule::Get();
  Clock::BeginFrame(seconds);
  InputFeed::Latch();
  // A quitting program loads no further scene, whose world would be built only to be thrown away.
  if (!Application::Quitting()) SceneLoader::LoadPending();
  // Follows the load, so that a new scene's components start before their first physics step and
  // update.
  schedule.RunStarts();
  RunPhysics(schedule);
  CanvasSystem::DispatchPointers();
  schedule.RunUpdates();
  schedule.RunRoutines();
  schedule.RunLateUpdates();
  Mixer::Update(seconds);
  // Nor does it draw: the first frame of a scene may take seconds on a busy machine.
  if (draw && !Application::Quitting()) DrawFrame();
  Renderer::EndFrame();
  schedule.FreeDestroyed();
}

void Engine::SetFocused(bool focused) {
  if (focused == Application::Focused()) return;
  // Set before the callbacks, so that `Focused` already gives the new answer inside `OnFocus`.
  ApplicationState::SetFocused(focused);
  if (!focused) InputFeed::ReleaseAll();
  TellEveryComponent(&Component::OnFocus, focused);
}

void Engine::SetSuspended(bool on) {
  if (on == suspended) return;
  suspended = on;
  Mixer::SetSuspended(on);
  if (on) InputFeed::ReleaseAll();
  TellEveryComponent(&Component::OnSuspend, on);
  // A phone may end a suspended program without another word.
  if (on) Preferences::Save();
}

void Engine::Quit() {
  TellEveryComponent(&Component::OnQuit);
  Preferences::Save();
}
