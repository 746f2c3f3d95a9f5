#pragma once

#include <optional>
#include <string_view>

#include "platform/render/texture.h"

/// A picture in the X window dump format of xwd, of 24 or 32 bits a pixel. Its rows are turned so that the first is
/// the bottom one, as in the game's own frames.
std::optional<Bitmap> DecodeXwd(std::string_view bytes);
