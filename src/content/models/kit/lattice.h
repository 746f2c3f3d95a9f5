#pragma once

#include <vector>

#include "platform/core/bounds.h"

/// A value at each of the evenly spaced points that fill a box.
template <class T>
class Lattice {
 public:
  Lattice(Bounds bounds, float step, T initial)
      : origin(bounds.min),
        spacing(step),
        size(FloorToInt(bounds.Size() / step) + 2),
        values(static_cast<std::size_t>(size.x) * size.y * size.z, initial) {}

  IVec3 Last() const { return size - 1; }
  Vec3 PointOf(IVec3 cell) const { return origin + Vec3(cell) * spacing; }
  /// Points outside give the nearest cell.
  IVec3 CellOf(Vec3 point) const { return glm::clamp(IVec3((point - origin) / spacing), IVec3(0), Last()); }

  T& operator[](IVec3 cell) { return values[Index(cell)]; }
  const T& operator[](IVec3 cell) const { return values[Index(cell)]; }

 private:
  int Index(IVec3 cell) const { return (cell.z * size.y + cell.y) * size.x + cell.x; }

  Vec3 origin;
  float spacing;
  IVec3 size;
  std::vector<T> values;
};

/// From `first` to `last`, both included.
template <class Visit>
void ForEachCell(IVec3 first, IVec3 last, Visit visit) {
  for (int z = first.z; z <= last.z; ++z) {
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visit(IVec3(x, y, z));
    }
  }
}
