#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

/// One voice, silent until it is told to play. Changes to its fields are heard from the end of the frame.
class SoundSource final : public PlatformComponent {
 public:
  /// From the clip's start.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  /// False while paused. It also answers truly on a machine without sound.
  bool Playing() const { return state == State::Playing; }

  SoundClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Heard from the node's place, fading linearly between the two distances.
  bool spatial = false;
  float minDistance = 1;
  float maxDistance = 500;

 private:
  friend class Mixer;
  enum class State { Stopped, Playing, Paused };

  void OnDisable() override { Stop(); }

  State state = State::Stopped;
};

/// The ears: put one on the camera.
class SoundListener final : public PlatformComponent {
 private:
  void OnEnable() override;
};

namespace Speakers {
float Volume();
void SetVolume(float volume);
}  // namespace Speakers
