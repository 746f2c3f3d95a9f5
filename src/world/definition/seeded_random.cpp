/*
 * Produces a repeatable sequence from a seed. The constructor fills and mixes a ring of 55
 * entries, and each Sample replaces one of them with its difference from another, which the public
 * methods then scale.
 */
#include "world/definition/seeded_random.h"

#include <cassert>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::int32_t MSeed = 161803398;
constexpr std::int32_t MBig = std::numeric_limits<std::int32_t>::max();
constexpr int Entries = 55;

/// a - b, brought back above zero. The difference wraps round at 32 bits for seeds above `MSeed`.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
  const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
  return difference < 0 ? difference + MBig : difference;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // The absolute value of the smallest integer doesn't fit in 32 bits.
  std::int32_t mj = MSeed - (seed == std::numeric_limits<std::int32_t>::min() ? MBig : std::abs(seed));
  std::int32_t mk = 1;
  seedArray[Entries] = mj;
  for (int i = 1; i < Entries; ++i) {
    // 21 and 55 share no factor, so this reaches each of 1 to 54 once.
    std::int32_t& entry = seedArray[21 * i % Entries];
    entry = mk;
    mk = Subtract(mj, mk);
    mj = entry;
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i <= Entries; ++i) seedArray[i] = Subtract(seedArray[i], seedArray[1 + (i + 30) % Entries]);
  }
}

std::int32_t SeededRandom::Sample() {
  inext = inext % Entries + 1;
  inextp = inextp % Entries + 1;
  const std::int32_t sample = Subtract(seedArray[inext], seedArray[inextp]);
  // Without the largest value, NextDouble stays below 1.
  return seedArray[inext] = sample == MBig ? MBig - 1 : sample;
}

/// One sample has only 31 bits, so a second gives it a sign.
double SeededRandom::WideSample() {
  const std::int32_t size = Sample();
  const std::int32_t sample = Sample() % 2 == 0 ? -size : size;
  // Shifts -2147483646 to 2147483646 up to start at 0, and divides by one more than the span.
  return (sample + 2147483646.0) / 4294967293.0;
}

// Dividing would round differently.
double SeededRandom::NextDouble() { return Sample() * (1.0 / MBig); }

int SeededRandom::Next(int count) { return Next(0, count); }

int SeededRandom::Next(int min, int max) {
  assert(min <= max);
  const std::int64_t range = std::int64_t{max} - min;
  const double fraction = range <= MBig ? NextDouble() : WideSample();
  // Cuts off the fraction: 0.99 of 5 gives 4. Even an empty range uses up a sample.
  return static_cast<int>(min + static_cast<std::int64_t>(fraction * static_cast<double>(range)));
}
