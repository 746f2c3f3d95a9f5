/*
 * Keeps the player's options in the preferences, and each getter reads them afresh from there. A
 * setter stores its value and raises Changed, which after Boot runs Apply to hand master volume,
 * field of view, vertical sync, frame cap and display mode to the platform. Options that Apply
 * does not push, such as the effects volume, count from the next time their getter is called. The
 * display is set again only when its stored indexes differ from the last ones applied.
 */
#include "game/services/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/services/loc.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/system/preferences.h"
#include "player/fists/punch_rig.h"

namespace Settings {

Event<> Changed;

namespace {

struct Slider {
  float Get() const {
    // std::clamp passes a NaN through, so Set can store one; here a NaN or an infinity reads as
    // the default.
    const float stored = Preferences::GetFloat(key, fallback);
    return std::isfinite(stored) ? stored : fallback;
  }

  void Set(float value) const {
    Preferences::SetFloat(key, std::clamp(value, min, max));
    Changed.Raise();
  }

  std::string_view key;
  float fallback;
  float min = 0;
  float max = 1;
};

/// Also a switch, as 0 or 1.
struct Choice {
  int Get() const { return Preferences::GetInt(key, fallback); }

  void Set(int value) const {
    Preferences::SetInt(key, value);
    Changed.Raise();
  }

  std::string_view key;
  int fallback;
};

constexpr Slider Sensitivity{"KVL.opt.sens", DefaultSensitivity, 0.2f, 3};
constexpr Choice Invert{"KVL.opt.invertY", false};
constexpr Slider Shake{"KVL.opt.shake", DefaultShake};
constexpr Choice Hints{"KVL.opt.hints", true};
constexpr Slider Master{"KVL.opt.vol.master", DefaultMaster};
constexpr Slider Effects{"KVL.opt.vol.fx", DefaultEffects};
constexpr Slider Machines{"KVL.opt.vol.machines", DefaultMachines};
constexpr Slider Music{"KVL.opt.vol.music", DefaultMusic};
constexpr Choice Window{"KVL.opt.window", 1};
constexpr Choice Resolution{"KVL.opt.res", -1};
constexpr Choice Sync{"KVL.opt.vsync", false};
constexpr Choice FrameCap{"KVL.opt.fps", 1};

/// In the order of `WindowModes`.
constexpr std::array DisplayModes{Display::Mode::Fullscreen, Display::Mode::Borderless, Display::Mode::Windowed};

// -2 is neither an index nor the default of -1, so no choice counts as applied before the first
// ApplyDisplay.
int appliedRes = -2;
int appliedMode = -1;

bool Indexes(int index, const auto& table) { return index >= 0 && index < std::ssize(table); }
int ClampedTo(int index, const auto& table) { return std::clamp(index, 0, static_cast<int>(table.size()) - 1); }

// Any name other than game and audio gets the display keys.
std::array<std::string_view, 4> KeysOf(std::string_view tab) {
  if (tab == "game") return {Sensitivity.key, Hints.key, Invert.key, Shake.key};
  if (tab == "audio") return {Master.key, Music.key, Effects.key, Machines.key};
  return {Window.key, FrameCap.key, Resolution.key, Sync.key};
}

void ApplyDisplay() {
  // The raw stored indexes are remembered, even those out of range, because Apply compares raw
  // values too. A corrected index would differ every time and set the display again on every
  // change.
  appliedRes = ResolutionIndex();
  appliedMode = WindowMode();
  const Display::Mode mode = Indexes(appliedMode, DisplayModes) ? DisplayModes[appliedMode] : Display::Mode::Windowed;
  if (const auto sizes = Resolutions(); Indexes(appliedRes, sizes)) {
    Display::SetResolution(sizes[appliedRes], mode);
  } else {
    Display::SetMode(mode);
  }
}

}  // namespace

float MouseSensitivity() { return Sensitivity.Get(); }
void SetMouseSensitivity(float value) { Sensitivity.Set(value); }
bool InvertY() { return Invert.Get() != 0; }
void SetInvertY(bool on) { Invert.Set(on); }
float CameraShake() { return Shake.Get(); }
void SetCameraShake(float value) { Shake.Set(value); }
bool ControlHints() { return Hints.Get() != 0; }
void SetControlHints(bool on) { Hints.Set(on); }

float MasterVolume() { return Master.Get(); }
void SetMasterVolume(float value) { Master.Set(value); }
float EffectsVolume() { return Effects.Get(); }
void SetEffectsVolume(float value) { Effects.Set(value); }
float MachinesVolume() { return Machines.Get(); }
void SetMachinesVolume(float value) { Machines.Set(value); }
float MusicVolume() { return Music.Get(); }
void SetMusicVolume(float value) { Music.Set(value); }

int WindowMode() { return Window.Get(); }
void SetWindowMode(int index) { Window.Set(ClampedTo(index, WindowModes)); }
int ResolutionIndex() { return Resolution.Get(); }
// Not clamped, unlike the window mode: -1 must stay storable, as it stands for the screen's own
// size.
void SetResolutionIndex(int index) { Resolution.Set(index); }
bool VSync() { return Sync.Get() != 0; }
void SetVSync(bool on) { Sync.Set(on); }

int FrameCapIndex() {
  const int stored = FrameCap.Get();
  // Makes the result fit to index the table directly, as Apply does: a stored 9 gives the fallback
  // 1, a cap of 60.
  return Indexes(stored, FrameCaps) ? stored : FrameCap.fallback;
}

void SetFrameCapIndex(int index) { FrameCap.Set(ClampedTo(index, FrameCaps)); }

std::vector<Display::Resolution> Resolutions() {
  std::vector<Display::Resolution> sizes;
  for (const Display::Resolution& offered : Display::Resolutions()) {
    // 1920 x 1080 offered at 60 and at 144 becomes one entry at 144. Entries keep the order in
    // which their size first appeared, and the stored resolution index counts in this merged list.
    const auto same = std::ranges::find_if(sizes, [&](const Display::Resolution& size) {
      return size.width == offered.width && size.height == offered.height;
    });
    if (same == sizes.end()) {
      sizes.push_back(offered);
    } else {
      same->refreshRate = std::max(same->refreshRate, offered.refreshRate);
    }
  }
  if (sizes.empty()) sizes.push_back(Display::CurrentResolution());
  return sizes;
}

std::string ResolutionName(int index) {
  const auto sizes = Resolutions();
  if (!Indexes(index, sizes)) return Loc::T("options.native");
  return fmt::format("{} x {}", sizes[index].width, sizes[index].height);
}

std::string FrameCapName(int index) {
  // Throws std::out_of_range for an index outside the table.
  const int cap = FrameCaps.at(index);
  return cap == NoFrameCap ? Loc::T("options.unlimited") : std::to_string(cap);
}

void Reset(std::string_view tab) {
  for (const std::string_view key : KeysOf(tab)) Preferences::Delete(key);
  Preferences::Save();
  // Raised once, after the last key is gone, so that subscribers see the whole tab at its
  // defaults.
  Changed.Raise();
}

void Apply() {
  Speakers::SetVolume(MasterVolume());
  // Without a rig, or a camera beside it, the field of view waits for a later Apply, such as the
  // one after the next scene load.
  if (Camera* camera = PunchRig::I ? PunchRig::I->Owner().Get<Camera>() : nullptr) camera->fieldOfView = FieldOfView();
  Display::SetVSync(VSync());
  Display::SetFrameCap(VSync() ? NoFrameCap : FrameCaps[FrameCapIndex()]);
  // Apply runs on every change, so without this test a moving volume slider would set the display
  // mode over and over.
  if (ResolutionIndex() != appliedRes || WindowMode() != appliedMode) ApplyDisplay();
}

void Boot() {
  // Drops every earlier subscriber, so others must subscribe after Boot.
  Changed.Clear();
  Changed.Subscribe(Apply);
  Scene::Loaded.Subscribe([](const std::string&) { Apply(); });
  // Sets the display unconditionally and records the indexes, so the Apply below leaves it alone.
  ApplyDisplay();
  Apply();
}

}  // namespace Settings
