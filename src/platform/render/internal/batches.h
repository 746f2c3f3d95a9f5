#pragma once

#include <deque>
#include <vector>

#include "platform/render/draw_list.h"

/// Items ready to be painted in order: those that differ only in their transforms are joined, and all are sorted by
/// queue and by distance from an eye.
class Batches {
 public:
  Batches(std::span<const DrawItem* const> items, Vec3 eye);
  Batches(const Batches&) = delete;

  const std::vector<DrawItem>& InOrder() const { return batches; }

 private:
  void Join(std::span<const DrawItem* const> alike);
  void Sort(Vec3 eye);

  std::vector<DrawItem> batches;
  std::deque<std::vector<Mat4>> joinedTransforms;
};

/// Whether a material hides what lies behind it, so that it casts shadows and may be drawn in any order.
bool IsSolid(const Material& material);
