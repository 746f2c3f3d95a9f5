/*
 * Plays the menus' clack, alone or just before a wrapped action, which must not be empty.
 */
#include "ui/kit/ui_sound.h"

#include "game/services/sfx.h"

namespace UiSound {

void Clack(float volume, float pitch) { Sfx::Play(SfxId::Clack, std::nullopt, volume, pitch); }

std::function<void()> Clacking(std::function<void()> action) {
  return [then = std::move(action)] {
    Clack();
    then();
  };
}

}  // namespace UiSound
