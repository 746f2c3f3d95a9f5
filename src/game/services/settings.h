#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/system/display.h"

/// The player's options. They live in the preferences: a setter clamps, stores and takes effect, but leaves it to the
/// caller to save the store. Main thread only.
namespace Settings {

inline constexpr float DefaultSensitivity = 1;
inline constexpr float DefaultFov = 75;
inline constexpr float DefaultShake = 1;
inline constexpr float DefaultMaster = 0.8f;
inline constexpr float DefaultEffects = 1;
inline constexpr float DefaultMachines = 0.8f;
inline constexpr float DefaultMusic = 0.6f;

inline constexpr std::array<std::string_view, 3> WindowModes{"FULLSCREEN", "BORDERLESS", "WINDOWED"};
inline constexpr int NoFrameCap = -1;
inline constexpr std::array FrameCaps{30, 60, 120, 144, 240, NoFrameCap};

extern Event<> Changed;

/// 0.2 to 3.
float MouseSensitivity();
void SetMouseSensitivity(float value);
bool InvertY();
void SetInvertY(bool on);
/// 0 to 1, like the volumes.
float CameraShake();
void SetCameraShake(float value);
bool ControlHints();
void SetControlHints(bool on);
constexpr float FieldOfView() { return DefaultFov; }

float MasterVolume();
void SetMasterVolume(float value);
float EffectsVolume();
void SetEffectsVolume(float value);
float MachinesVolume();
void SetMachinesVolume(float value);
float MusicVolume();
void SetMusicVolume(float value);

/// An index of `WindowModes`. Any other stored value means a window.
int WindowMode();
void SetWindowMode(int index);
/// An index of `Resolutions`. Any other keeps the screen's size.
int ResolutionIndex();
void SetResolutionIndex(int index);
bool VSync();
void SetVSync(bool on);
/// Always an index of `FrameCaps`.
int FrameCapIndex();
void SetFrameCapIndex(int index);

/// Each size that the screen supports, at its highest refresh rate. Never empty.
std::vector<Display::Resolution> Resolutions();
std::string ResolutionName(int index);
std::string FrameCapName(int index);

/// Puts the tab "game", "audio" or "display" back to its defaults, and saves the store.
void Reset(std::string_view tab);
/// Pushes the options that the platform owns into it.
void Apply();
/// Applies now, after every change and after every scene load.
void Boot();

}  // namespace Settings
