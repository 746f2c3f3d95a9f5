#pragma once

#include <span>

class SoundListener;
class SoundSource;

/// Hands the sources' state to OpenAL. Without a sound device it still keeps their time.
class Mixer {
 public:
  static void Start(bool toMemory);
  static void Stop();
  static void SetSuspended(bool suspended);
  static void Update(double seconds);
  /// When mixing to memory: what the last update sounded like, left and right interleaved.
  static std::span<const float> LastMix();

  static void SetListener(SoundListener& listener);
  static void Play(SoundSource& source);

 private:
  struct Voice;
  struct State;

  static bool KeepTime(Voice& voice, double seconds);
  static void Sound(Voice& voice);

  static State state;
};
