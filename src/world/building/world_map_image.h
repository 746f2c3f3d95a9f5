#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/texture.h"

/// A slice through the built world, seen from above with north at the top: for looking a world over.
namespace WorldMapImage {

/// Rock by tier, with dots for the rooms (yellow), the treasures (green), the door (blue) and the shredder (red).
Bitmap Paint(float pxPerMetre, float sliceY);
TexturePtr Render(float pxPerMetre, float sliceY);
/// Writes a PNG file and returns its path; nothing when it cannot be written.
std::optional<std::filesystem::path> Save(const std::filesystem::path& path, float pxPerMetre, float sliceY);

}  // namespace WorldMapImage
