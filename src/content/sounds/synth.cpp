/*
 * Builds sounds as lists of float samples and turns them into 16-bit clips. Generators make a
 * signal from sines or noise, and shapers take a signal by value and hand back the changed one, so
 * calls nest and read from the inside out. Add layers the results into a mix, and ToClip comes
 * last, since it sets the level and rounds to integers. What lasts from one call to the next is
 * held by the caller, in a Dice or a Reverb, so the order of calls on those two changes the sound.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <complex>

#include "platform/core/math.h"

namespace Synth {
namespace {

constexpr float Rate = SoundClip::SampleRate;
constexpr float RadiansPerHertz = 2 * Pi / Rate;
constexpr float Silence = 0.001f;
constexpr float Headroom = 0.89f;

/// The factor for each sample that makes a decay of this length.
float Falloff(float decay) { return std::pow(Silence, 1 / (decay * Rate)); }

float Share(std::size_t i, const Signal& signal) { return static_cast<float>(i) / static_cast<float>(signal.size()); }

void AddSine(Signal& mix, std::size_t length, float frequency, float gain, float falloff) {
  mix.resize(std::max(mix.size(), length));
  // Multiplying by this number turns the wave by one sample's angle and shrinks it by the falloff,
  // which spares a sine and a power for each sample. Doubles keep the error from building up over
  // long notes.
  const std::complex<double> turn = std::polar<double>(falloff, frequency * RadiansPerHertz);
  double cosine = gain;
  double sine = 0;
  for (std::size_t i = 0; i < length; ++i) {
    mix[i] += static_cast<float>(sine);
    const double nextSine = cosine * turn.imag() + sine * turn.real();
    cosine = cosine * turn.real() - sine * turn.imag();
    sine = nextSine;
  }
}

/// A state-variable filter, which stays stable while its frequency moves.
struct Filter {
  float low = 0;
  float band = 0;
  float lowMemory = 0;
  float bandMemory = 0;

  void Feed(float sample, float frequency, float resonance) {
    // The tangent grows without bound as the frequency nears half the sample rate, so stay below
    // that.
    const float g = std::tan(frequency * RadiansPerHertz / 2);
    band = (bandMemory + g * (sample - lowMemory)) / (1 + g * (g + 1 / resonance));
    low = lowMemory + g * band;
    bandMemory = 2 * band - bandMemory;
    lowMemory = 2 * low - lowMemory;
  }
};

Signal Decay(Signal signal, float decay) {
  const float falloff = Falloff(decay);
  float level = 1;
  // The level falls before it is used, so a signal as long as its decay ends at exactly 0.001.
  for (float& sample : signal) sample *= level *= falloff;
  return signal;
}

}  // namespace

std::size_t Samples(float seconds) {
  // Negative times must not come here: the unsigned count would wrap to a huge length.
  return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * Rate));
}

Signal Noise(float seconds, Dice& dice) {
  Signal noise(Samples(seconds));
  for (float& sample : noise) sample = dice.Between(-1, 1);
  return noise;
}

Signal Ring(float pitch, std::initializer_list<Mode> modes) {
  Signal ring;
  for (const Mode& mode : modes) AddSine(ring, Samples(mode.decay), pitch * mode.ratio, mode.gain, Falloff(mode.decay));
  return ring;
}

Signal Thump(float from, float to, float decay) {
  Signal thump(Samples(decay));
  float phase = 0;
  for (std::size_t i = 0; i < thump.size(); ++i) {
    thump[i] = std::sin(phase);
    // Summing the phase keeps the wave unbroken while the pitch moves. The drop is front-loaded:
    // 5% of the way in, exp(-0.7) is about 0.5, so half of it is done.
    phase += Lerp(to, from, std::exp(-14 * Share(i, thump))) * RadiansPerHertz;
  }
  return Decay(std::move(thump), decay);
}

Signal Burst(float frequency, float resonance, float decay, Dice& dice) {
  // Normalized again because the decay lowers the peak that BandPass had brought to 1.
  return Normalize(Decay(BandPass(Noise(decay, dice), frequency, frequency, resonance), decay));
}

Signal Tone(float pitch, float seconds, std::initializer_list<float> harmonics) {
  Signal tone;
  float frequency = 0;
  // The frequency climbs by the pitch at each entry, so 110 Hz gives 110, 220, 330; a gain of 0
  // skips a harmonic but keeps its place.
  for (const float gain : harmonics) AddSine(tone, Samples(seconds), frequency += pitch, gain, 1);
  return tone;
}

Signal BandPass(Signal signal, float from, float to, float resonance) {
  Filter filter;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    filter.Feed(signal[i], Lerp(from, to, Share(i, signal)), resonance);
    signal[i] = filter.band;
  }
  return Normalize(std::move(signal));
}

Signal LowPass(Signal signal, float frequency) {
  Filter filter;
  for (float& sample : signal) {
    // A resonance of 0.7 is about the highest that adds no bump at the cutoff.
    filter.Feed(sample, frequency, 0.7f);
    sample = filter.low;
  }
  return signal;
}

Signal Swell(Signal signal, float peakAt) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = Share(i, signal);
    // With a peak at 0.4, both t = 0.2 and t = 0.7 are halfway up their slopes. Since t stays
    // below 1, a peak at 0 or 1 divides by nothing harmful.
    signal[i] *= SmoothStep(t < peakAt ? t / peakAt : (1 - t) / (1 - peakAt));
  }
  return signal;
}

Signal Saturate(Signal signal, float drive) {
  for (float& sample : signal) sample = std::tanh(sample * drive);
  return signal;
}

Signal Normalize(Signal signal) {
  // Starting from Silence avoids a division by zero on a silent signal and limits the gain to
  // 1000.
  float peak = Silence;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  for (float& sample : signal) sample /= peak;
  return signal;
}

Signal Loop(Signal signal, float overlap) {
  const std::size_t folded = Samples(overlap);
  // The signal must be at least as long as the overlap, or this wraps around.
  const std::size_t length = signal.size() - folded;
  for (std::size_t i = 0; i < folded; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(folded);
    // The first sample becomes the one that followed the last sample kept, which hides the seam.
    // The square roots keep the loudness of noise even: at t = 0.25 the weights are 0.5 and 0.87,
    // whose squares add up to 1.
    signal[i] = signal[i] * std::sqrt(t) + signal[length + i] * std::sqrt(1 - t);
  }
  signal.resize(length);
  return signal;
}

void Add(Signal& mix, const Signal& layer, float gain, float at) {
  const std::size_t start = Samples(at);
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i] * gain;
}

Reverb::Reverb(float size, float decay) {
  // No two share a factor, so the echoes never pile up into a pitch.
  for (const float milliseconds : {13.1f, 16.7f, 19.3f, 23.9f, 28.1f, 31.7f, 37.3f, 43.3f}) {
    const float seconds = milliseconds * size / 1000;
    // Longer lines lose more on each pass, so that all fade at the same rate. At size 3 and decay
    // 3.5, the shortest line takes 39 ms and keeps 0.93, the longest 130 ms and keeps 0.77.
    lines.push_back({.delay = Signal(Samples(seconds)), .feedback = std::pow(Silence, seconds / decay)});
  }
}

Reverb::Stereo Reverb::Echo(float sample) {
  constexpr float Brightness = 0.55f;
  // Keeps the dying tail out of the denormal numbers, which are slow.
  constexpr float Floor = 1e-15f;
  float sum = 0;
  for (Line& line : lines) {
    // Moving just 55% of the way to the new value smooths the signal, so high frequencies die
    // sooner than low ones.
    line.dulled += (line.delay[line.cursor] * line.feedback - line.dulled) * Brightness + Floor;
    sum += line.dulled;
  }
  // Every line gets its own output back less a quarter of the sum of all eight. This mixes the
  // lines without adding energy, so the sum must be complete before any line is written.
  const float shared = sample - sum * 2 / static_cast<float>(lines.size());
  for (Line& line : lines) {
    // Overwrites the sample just read, so that it returns after one full turn of the line.
    line.delay[line.cursor] = line.dulled + shared;
    if (++line.cursor == line.delay.size()) line.cursor = 0;
  }
  return {lines[0].dulled - lines[2].dulled + lines[4].dulled - lines[6].dulled,
          lines[1].dulled - lines[3].dulled + lines[5].dulled - lines[7].dulled};
}

Signal InCell(Signal signal, float wet) {
  constexpr float Tail = 0.35f;
  Reverb cell(0.7f, Tail);
  // Room for the echo to ring on; after half its decay time it has fallen by about 30 dB.
  signal.resize(signal.size() + Samples(Tail / 2));
  for (float& sample : signal) sample += cell.Echo(sample).left * wet;
  return signal;
}

SoundClipPtr ToClip(Signal signal, int channels) {
  auto clip = std::make_shared<SoundClip>();
  clip->channels = channels;
  clip->samples.reserve(signal.size());
  for (const float sample : Normalize(std::move(signal))) {
    // The largest value is 0.89 * 32767, about 29162. Stereo must arrive interleaved, and one
    // shared peak keeps the balance of its sides.
    clip->samples.push_back(static_cast<std::int16_t>(sample * Headroom * INT16_MAX));
  }
  return clip;
}

}  // namespace Synth
