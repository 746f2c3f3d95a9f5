#pragma once

#include "content/models/kit/shape.h"

/// The bones of a small adult. Each faces +z with y up, and those that come in pairs are the right one.
namespace Bones {

/// About the middle of the cranium.
const Shape& Skull();
/// Shut, and placed for the skull.
Shape Jaw();
inline constexpr Vec3 JawHinge{0, -0.036f, 0.004f};
/// Where the spine meets the skull.
inline constexpr Vec3 Nape{0, -0.05f, -0.02f};

/// Ribs, breastbone and shoulders, hanging from the base of the neck.
Shape Chest();
inline constexpr Vec3 Shoulder{0.15f, -0.035f, 0.03f};
/// Where the lowest ribs leave the spine.
inline constexpr Vec3 MidBack{0, -0.23f, -0.012f};

/// About the point between the hips.
Shape Pelvis();
inline constexpr Vec3 Hip{0.085f, 0, 0};
inline constexpr Vec3 Sacrum{0, 0.065f, -0.045f};

/// A vertebra at each point of the path, with its spur away from `front`.
Shape Spine(const std::vector<Vec3>& path, Vec3 front);
/// A shaft with knuckled ends.
Shape Long(Vec3 from, Vec3 to, float radius);
/// The two bones of a forearm or a shin.
Shape Twinned(Vec3 from, Vec3 to, float radius);
/// From the wrist, palm down. The fingertips drop by `curl`, in degrees.
Shape Hand(float curl);
/// From the ankle, with the sole 0.05 m below it.
Shape Foot();

}  // namespace Bones
