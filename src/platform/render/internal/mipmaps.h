#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

/// The next smaller level of a premultiplied sRGB picture, each texel the mean of the two by two below it in linear
/// light. Made on the CPU, because a software driver compiles a program of its own for each kind of texture that it
/// halves, which costs more than the halving.
std::vector<Color32> HalfSize(const std::vector<Color32>& colors, IVec2 size);

/// The size of the level above, as the GPU counts it.
IVec2 HalfSize(IVec2 size);
