#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Sound in memory. A stereo clip interleaves left and right and is never placed in space.
struct SoundClip {
  static constexpr int SampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * SampleRate); }

  std::vector<std::int16_t> samples;
  int channels = 1;
};

using SoundClipPtr = std::shared_ptr<SoundClip>;
