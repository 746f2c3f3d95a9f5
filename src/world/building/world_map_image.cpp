/*
 * Samples the rock at one height over a square of 60 by 60 metres, one pixel at a time, then
 * stamps dots on top for what stands in the live world. `Paint` does all the drawing from what
 * `VoxelWall`, `Rooms`, `Valuable` and `WorldBuilder` hold at that moment, so it shows a world
 * only after that world is built. `Render` and `Save` each paint afresh and differ in where the
 * bitmap goes.
 */
#include "world/building/world_map_image.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/system/files.h"
#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace WorldMapImage {
namespace {

// Half the side of the mapped square, in metres around the origin. Sampling and dots both shift by
// it; if they used different values, the dots would slide off the rock.
constexpr float WorldHalf = 30;
constexpr Color NoWall{0.86f, 0.84f, 0.78f};

/// By tier; the first is for an empty cell.
constexpr std::array<Color, VoxelWall::Bedrock + 1> MatColours{{
    {0.05f, 0.05f, 0.06f},
    {0.62f, 0.62f, 0.6f},
    {0.62f, 0.34f, 0.24f},
    {0.5f, 0.36f, 0.24f},
    {0.8f, 0.76f, 0.64f},
    {0.82f, 0.56f, 0.35f},
    {0.6f, 0.53f, 0.51f},
    {0.22f, 0.23f, 0.26f},
    {0.12f, 0.1f, 0.16f},
    {0.75f, 0.28f, 0.18f},
    {0.45f, 0.32f, 0.22f},
    {0.03f, 0.03f, 0.04f},
}};

struct DotStyle {
  Color colour;
  /// In pixels.
  int radius;
};

constexpr DotStyle RoomDot{{1, 0.85f, 0.2f}, 3};
constexpr DotStyle TreasureDot{{0.2f, 1, 0.4f}, 2};
constexpr DotStyle DoorDot{{0.2f, 0.8f, 1}, 4};
constexpr DotStyle ShredderDot{{0.9f, 0.1f, 0.1f}, 3};

Color RockAt(Vec3 point) {
  const auto [wall, voxel] = VoxelWall::At(point);
  if (!wall) return NoWall;
  // An empty voxel takes entry 0. The clamp keeps an odd tier from reading past the table.
  return MatColours[wall->Solid(voxel) ? std::clamp(wall->TierOf(voxel), 0, VoxelWall::Bedrock) : 0];
}

void PaintDot(Bitmap& map, float pxPerMetre, Vec3 point, DotStyle style) {
  // The way back from `metres`: at 10 pixels per metre the shredder's x 0 and z 0.4 land on pixel
  // (300, 304). Height is dropped, so a dot shows even when its object lies far above or below the
  // slice.
  const IVec3 centre = RoundToInt((point + WorldHalf) * pxPerMetre);
  for (int dz = -style.radius; dz <= style.radius; ++dz) {
    for (int dx = -style.radius; dx <= style.radius; ++dx) {
      const IVec2 pixel(centre.x + dx, centre.z + dz);
      const bool onMap = pixel.x >= 0 && pixel.y >= 0 && pixel.x < map.size.x && pixel.y < map.size.y;
      if (onMap && dx * dx + dz * dz <= style.radius * style.radius) {
        map.At(pixel.x, pixel.y) = Color32::From(style.colour);
      }
    }
  }
}

}  // namespace

Bitmap Paint(float pxPerMetre, float sliceY) {
  // The half pixel samples at pixel centres: at 10 pixels per metre, pixel 0 reads -29.95 and
  // pixel 599 reads 29.95.
  const auto metres = [&](int pixel) { return (static_cast<float>(pixel) + 0.5f) / pxPerMetre - WorldHalf; };
  const IVec2 size(RoundToInt(pxPerMetre * (2 * WorldHalf)));
  Bitmap map = Bitmap::Paint(size, [&](int column, int row) { return RockAt({metres(column), sliceY, metres(row)}); });

  // Later dots cover earlier ones, so the door and the shredder stay visible over rooms and
  // treasures.
  for (const Rooms::Room& room : Rooms::All()) PaintDot(map, pxPerMetre, room.interior.Center(), RoomDot);
  for (const Valuable* treasure : Valuable::All) PaintDot(map, pxPerMetre, treasure->Owner().Position(), TreasureDot);
  if (const Node* door = WorldBuilder::I ? WorldBuilder::I->ExitDoor() : nullptr) {
    PaintDot(map, pxPerMetre, door->Position(), DoorDot);
  }
  PaintDot(map, pxPerMetre, {0, 0, 0.4f}, ShredderDot);
  return map;
}

TexturePtr Render(float pxPerMetre, float sliceY) {
  return Texture::From(Paint(pxPerMetre, sliceY), {.smooth = false, .mipmaps = false});
}

std::optional<std::filesystem::path> Save(const std::filesystem::path& path, float pxPerMetre, float sliceY) {
  if (!Files::WriteAtomically(path, EncodePng(Paint(pxPerMetre, sliceY)))) return std::nullopt;
  return path;
}

}  // namespace WorldMapImage
