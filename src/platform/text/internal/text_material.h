#pragma once

#include <string_view>

#include "platform/render/material.h"

/// The material of texts that are given none.
MaterialPtr PlainTextMaterial();
/// From the file "<path>.material": a line "shader NAME", and for each uniform a line with its name and either a
/// number or an sRGB colour of four.
MaterialPtr LoadTextMaterial(std::string_view path);
