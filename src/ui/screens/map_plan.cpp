/*
 * Turns the rock walls and rooms into a flat plan of the digging, and draws it as a bitmap. The
 * constructor surveys the air at two heights, takes out the spaces that the player did not make,
 * and classes each pixel as rock, dug, room or cell. `DugNear` and `Draw` only read that result,
 * so a plan shows the world as it was when constructed. World x runs along the columns and z along
 * the rows, with the origin in the middle.
 */
#include "ui/screens/map_plan.h"

#include <algorithm>
#include <bit>

#include "platform/scene/node.h"
#include "player/treasure/valuable.h"
#include "rock/walls/voxel_wall.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

namespace {

constexpr int Pixels = MapPlan::Size;
/// The heights at which the rock is looked at: the floor's row of cells and the waist's.
constexpr float Levels[] = {0.06f, 1};

constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Shade{94, 88, 80, 112};
constexpr Color32 Edge{58, 53, 48, 224};
constexpr Color32 RoomFill{94, 88, 80, 56};
constexpr Color32 RoomEdge{42, 38, 34, 255};
constexpr Color32 Frame{42, 38, 34, 192};
constexpr Color32 Hatch{94, 88, 80, 64};
constexpr int FrameWidth = 2;
constexpr int StripeAlpha = 50;

float CenterOf(int pixel) { return (static_cast<float>(pixel) + 0.5f) / MapPlan::PxPerMetre - MapPlan::Half; }
// Not clamped: a point outside the plan gives a pixel outside it, and the caller must limit it.
int PixelAt(float metres) { return FloorToInt((metres + MapPlan::Half) * MapPlan::PxPerMetre); }

/// Calls `visit(column, row)` for the pixels whose centres lie under or over the box.
template <class Visit>
void ForEachPixel(const Bounds& box, Visit&& visit) {
  // Less half a pixel, whole numbers fall on the pixels' centres. A box from 3.2 to 6.7 then
  // covers pixels 4 to 6.
  const Vec3 from = (box.min + float{MapPlan::Half}) * float{MapPlan::PxPerMetre} - 0.5f;
  const Vec3 to = (box.max + float{MapPlan::Half}) * float{MapPlan::PxPerMetre} - 0.5f;
  const IVec3 first = glm::max(-FloorToInt(-from), 0);
  const IVec3 last = glm::min(FloorToInt(to), Pixels - 1);
  for (int row = first.z; row <= last.z; ++row) {
    for (int column = first.x; column <= last.x; ++column) visit(column, row);
  }
}

/// Air that the player did not dig: around treasures and before the door.
std::vector<Bounds> HiddenSpaces() {
  std::vector<Bounds> hidden = Valuable::Pockets;
  if (const Node* door = WorldBuilder::I ? WorldBuilder::I->ExitDoor() : nullptr) {
    // The turned size may come out negative, hence the absolute values. For a door turned by 90
    // degrees, 1.55 by 0.45 becomes 0.45 by 1.55.
    const Vec3 size = glm::abs(door->DirectionToWorld({1.55f, 2.5f, 0.45f}));
    hidden.push_back(Bounds::FromCenter(door->PointToWorld({0, 1, 0}), size));
  }
  return hidden;
}

/// Nearly all of a wall is solid, so it is read 32 cells at a time.
template <class Visit>
void ForEachEmptyCell(const VoxelWall& wall, float height, Visit&& visit) {
  const int y = wall.WorldToVoxel({0, height, 0}).y;
  const IVec3 size = wall.Size();
  if (y < 0 || y >= size.y) return;
  for (int z = 0; z < size.z; ++z) {
    for (int x = 0; x < size.x; x += 32) {
      const int count = std::min(32, size.x - x);
      // Inverting also sets the bits past the end of the row, and the mask drops them: for a count
      // of 5 it is ~0u >> 27, or 0b11111. The count is at least 1, so the shift stays below 32.
      std::uint32_t empty = ~wall.Grid().SolidRow({x, y, z}, count) & (~0u >> (32 - count));
      // Each step clears the lowest set bit, so 0b10100 visits cells 2 and 4.
      for (; empty != 0; empty &= empty - 1) visit(wall.VoxelCenter({x + std::countr_zero(empty), y, z}));
    }
  }
}

/// For each pixel, one bit for each level at which the player has air to show for it.
std::vector<std::uint8_t> SurveyAir() {
  std::vector<std::uint8_t> air(Pixels * Pixels);
  const std::vector<Bounds> hidden = HiddenSpaces();
  std::uint8_t bit = 1;
  for (const float height : Levels) {
    const auto mark = [&](int column, int row) { air[row * Pixels + column] |= bit; };
    const auto unmark = [&](int column, int row) { air[row * Pixels + column] &= ~bit; };
    for (const VoxelWall* wall : VoxelWall::All) {
      ForEachEmptyCell(*wall, height, [&](Vec3 center) {
        ForEachPixel(Bounds::FromCenter(center, Vec3(VoxelWall::VoxelSize)), mark);
      });
    }
    // Only after every wall has been marked, or a later wall could mark the hidden space again. A
    // box clears just the levels it spans, so air at the other level still shows.
    for (const Bounds& box : hidden) {
      if (box.min.y <= height && height <= box.max.y) ForEachPixel(box, unmark);
    }
    bit <<= 1;
  }
  return air;
}

const Rooms::Room* RoomUnder(float x, float z) {
  // The waist is asked first, and the floor only if no room is found there.
  const Rooms::Room* room = Rooms::At({x, Levels[1], z});
  return room ? room : Rooms::At({x, Levels[0], z});
}

}  // namespace

MapPlan::MapPlan(float halfOfCell) : cellHalf(halfOfCell), extent(halfOfCell), cells(Size * Size, Cell::Rock) {
  const std::vector<std::uint8_t> air = SurveyAir();
  for (int i = 0; i < Size * Size; ++i) {
    if (!air[i]) continue;
    const float x = CenterOf(i % Size);
    const float z = CenterOf(i / Size);
    const Rooms::Room* room = RoomUnder(x, z);
    // An undiscovered room stays rock, so the plan does not give it away, and it does not widen
    // the extent.
    if (room && !room->found) continue;
    cells[i] = room ? Cell::Room : Cell::Dug;
    extent = std::max({extent, std::abs(x), std::abs(z)});
  }
  // Last, so that the cell's square replaces whatever the survey found there.
  ForEachPixel({Vec3(-cellHalf), Vec3(cellHalf)},
               [&](int column, int row) { cells[row * Size + column] = Cell::Cell; });
}

bool MapPlan::DugNear(Vec3 point, float metres) const {
  // The search covers a square around the point, not a circle, and is cut off at the plan's edges.
  // Pixels of the cell itself do not count as dug.
  const int reach = CeilToInt(metres * PxPerMetre);
  const IVec2 center{PixelAt(point.x), PixelAt(point.z)};
  const IVec2 first = glm::max(center - reach, 0);
  const IVec2 last = glm::min(center + reach, Size - 1);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      if (At(column, row) == Cell::Dug || At(column, row) == Cell::Room) return true;
    }
  }
  return false;
}

Bitmap MapPlan::Draw(int view) const {
  // Cuts the same strip off all four sides. `view` must not exceed `Half`, or the margin turns
  // negative and the loops leave the plan.
  const int margin = (Half - view) * PxPerMetre;
  Bitmap drawing(IVec2(Size - 2 * margin), Clear);
  for (int row = margin; row < Size - margin; ++row) {
    for (int column = margin; column < Size - margin; ++column) {
      // The frame belongs to the whole plan, so it shows only if the margin is narrower than the
      // frame. Its pixels never reach `Ink`, whose look at the neighbours would run past the edge.
      const bool onFrame = std::min(row, column) < FrameWidth || std::max(row, column) >= Size - FrameWidth;
      if (onFrame || At(column, row) != Cell::Rock) {
        drawing.At(column - margin, row - margin) = onFrame ? Frame : Ink(column, row);
      }
    }
  }
  return drawing;
}

Color32 MapPlan::Ink(int column, int row) const {
  if (At(column, row) == Cell::Cell) {
    // The distance in metres to the nearest side of the cell. The outer 0.125 becomes its wall,
    // and inside it every eighth diagonal is hatched.
    const float inside = cellHalf - std::max(std::abs(CenterOf(column)), std::abs(CenterOf(row)));
    return inside < 0.125f ? RoomEdge : (column - row) % 8 == 0 ? Hatch : Clear;
  }
  const bool room = At(column, row) == Cell::Room;
  if (BordersRock(column, row)) return room ? RoomEdge : Edge;
  Color32 fill = room ? RoomFill : Shade;
  // Two of every six diagonals are darker: the alpha of dug ground rises from 112 to 162, that of
  // a room from 56 to 106.
  if ((row + column) % 6 < 2) fill.a += StripeAlpha;
  return fill;
}

/// For a pixel inside the frame, which has all its neighbours.
bool MapPlan::BordersRock(int column, int row) const {
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (At(c, r) == Cell::Rock) return true;
    }
  }
  return false;
}
