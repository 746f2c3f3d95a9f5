#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

/// The signed distance to the edge of a shape, from a picture of its coverage with twice as many pixels each way as the
/// result has. 128 is the edge, 255 lies `spread` texels inside it and 0 as far outside.
std::vector<std::uint8_t> HalfSizeDistanceField(std::span<const std::uint8_t> coverage, IVec2 size, float spread);
