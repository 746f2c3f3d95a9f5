#pragma once

#include <functional>

/// The one sound of the menus, at a volume and pitch for each kind of control.
namespace UiSound {

/// By default as a chosen row or answer sounds.
void Clack(float volume = 0.5f, float pitch = 1.4f);
/// The action, after the default clack.
std::function<void()> Clacking(std::function<void()> action);

}  // namespace UiSound
