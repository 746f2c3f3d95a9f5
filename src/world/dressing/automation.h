#pragma once

#include "platform/render/model.h"
#include "platform/scene/component.h"

/// Gives the game scene its `Placer` and the camera its `Interactor`, and fits models to a size.
class Automation final : public Component {
 public:
  struct Fitted {
    Node* wrapper = nullptr;
    Vec3 size;
  };

  static inline Ref<Automation> I;
  /// The anchor that centres a model and stands it on its lowest point.
  static inline const Vec3 Base{0.5f, 0, 0.5f};

  /// False when there is nothing to measure: no model, no mesh in it, or an axis outside 0 to 2.
  static bool CanFit(const ModelPtr& model, int axis);
  /// Makes a copy of the model, turned by `yaw`, that measures `target` along the axis and has the `anchor` of its
  /// bounds (0..1 on each axis) at the parent's origin. A null material keeps the model's own.
  static Fitted Fit(const Model& model, const MaterialPtr& material, Node& parent, float target, int axis, Vec3 anchor,
                    float yaw);

  void OnCreate() override;

  /// Half the width of the starting cell.
  float roomHalf = 3;
};
