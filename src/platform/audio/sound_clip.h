#pragma once

#include <memory>
#include <vector>

/// Sound in memory. Samples are -1..1; a stereo clip interleaves left and right and is never placed in space.
struct SoundClip {
  static constexpr int SampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * SampleRate); }

  std::vector<float> samples;
  int channels = 1;
};

using SoundClipPtr = std::shared_ptr<SoundClip>;
