#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "platform/audio/sound_clip.h"

/// A small kit for making sounds. Times are seconds and frequencies hertz; a decay is the time to fall by 60 dB.
namespace Synth {

using Signal = std::vector<float>;

std::size_t Samples(float seconds);

/// Repeatable chance, so that the game sounds the same at every start.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : generator(seed * 7919 + 1) {}

  float Between(float min, float max) { return min + (max - min) * static_cast<float>(generator()) * 0x1p-31f; }
  /// The value, give or take that share of it.
  float Around(float value, float share) { return value * Between(1 - share, 1 + share); }

 private:
  std::minstd_rand generator;
};

/// One of the frequencies at which a struck thing rings.
struct Mode {
  float ratio;
  float gain;
  float decay;
};

Signal Noise(float seconds, Dice& dice);
/// A struck thing, with its modes as multiples of the pitch.
Signal Ring(float pitch, std::initializer_list<Mode> modes);
/// A dying sine whose pitch drops quickly from one frequency to another.
Signal Thump(float from, float to, float decay);
/// A dying burst of noise around a frequency, at full level.
Signal Burst(float frequency, float resonance, float decay, Dice& dice);
/// A steady tone with these gains for its first, second, third and further harmonics.
Signal Tone(float pitch, float seconds, std::initializer_list<float> harmonics);

/// Keeps a band whose middle glides from one frequency to another over the signal.
Signal BandPass(Signal signal, float from, float to, float resonance);
Signal LowPass(Signal signal, float frequency);
/// Rises smoothly to its peak at that share of the length, and falls smoothly to nothing.
Signal Swell(Signal signal, float peakAt);
/// Rounds off the peaks, which adds overtones that small speakers can play.
Signal Saturate(Signal signal, float drive);
/// Scaled to a peak of 1.
Signal Normalize(Signal signal);
/// Folds the end over the beginning, so that noise loops without a click. The result is shorter by the overlap.
Signal Loop(Signal signal, float overlap);

/// Adds a layer, lengthening the mix as needed.
void Add(Signal& mix, const Signal& layer, float gain, float at = 0);

/// A stone room's echo.
class Reverb {
 public:
  struct Stereo {
    float left, right;
  };

  /// A size of 1 is a cell, 3 a hall.
  Reverb(float size, float decay);
  Stereo Echo(float sample);

 private:
  struct Line {
    Signal delay;
    std::size_t cursor = 0;
    float feedback = 0;
    float dulled = 0;
  };

  std::vector<Line> lines;
};

/// The signal with the echo of a small cell after it.
Signal InCell(Signal signal, float wet);

/// Scales the signal to just under full level.
SoundClipPtr ToClip(Signal signal, int channels = 1);

}  // namespace Synth
