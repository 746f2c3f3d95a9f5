#pragma once

#include <array>
#include <cstdint>
#include <utility>

/// Knuth's subtractive generator. A save holds only a seed, so its sequence may never change.
class SeededRandom {
 public:
  /// A seed and its negative give the same sequence.
  explicit SeededRandom(std::int32_t seed);

  /// In [0, 1).
  double NextDouble();
  /// `NextDouble` rounded to single precision, which can reach 1.
  float NextFloat() { return static_cast<float>(NextDouble()); }
  /// One of 0 to count - 1; 0 when count is 0.
  int Next(int count);
  /// One of min to max - 1; min when they are equal.
  int Next(int min, int max);
  /// In single precision.
  float Range(float min, float max) { return (max - min) * NextFloat() + min; }

  template <class List>
  auto Pick(const List& list) {
    return list[Next(static_cast<int>(list.size()))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Next(i + 1)]);
  }

 private:
  std::int32_t Sample();
  double WideSample();

  /// Entry 0 is never used.
  std::array<std::int32_t, 56> seedArray{};
  int inext = 0;
  int inextp = 21;
};
