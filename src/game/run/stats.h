#pragma once

#include <cstdint>

/// The run's running totals. Main thread only.
namespace Stats {

/// Money taken in; spending does not lower it.
inline std::int64_t Earned = 0;
inline std::int64_t CubesBroken = 0;

inline void Clear() { Earned = CubesBroken = 0; }
inline void ResetStatics() { Clear(); }

}  // namespace Stats
