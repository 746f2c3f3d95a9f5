#pragma once

#include <vector>

#include "platform/render/internal/painter.h"

/// Holds detailed, distant things back until the rest of what is solid is drawn, and then drops those whose boxes are
/// wholly hidden: the furniture of every sealed room. Waiting for the answer would stall a GPU, which hardly notices
/// the triangles anyway, so only software renderers do this.
class Occlusion {
 public:
  /// False when the item is not worth a test and should be painted now.
  bool HoldBack(const DrawItem& item, Vec3 eye);
  /// Tests what was held back against the depth drawn so far, and returns what may show.
  std::vector<const DrawItem*> Release(Painter& painter);

 private:
  std::vector<const DrawItem*> held;
  std::vector<GlObject> queries;
};
