#pragma once

#include <vector>

#include "content/models/kit/shape.h"

/// For each vertex, the share of its surroundings that the shape itself does not hide: 1 in the open, 0 in a crevice.
std::vector<float> Openness(const Shape& shape);
