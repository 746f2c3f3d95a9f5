#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "player/fists/punch_rig.h"

class Node;

/// A place on a surface.
struct SurfaceSpot {
  Vec3 point;
  Vec3 normal;
};

/// How both kinds of charge sit on the rock.
namespace ChargeMount {

/// After the aim's see-through outline and before the arms: a charge on the aimed rock hides the outline, which
/// would otherwise find the rock hidden behind the charge and paint across it.
inline constexpr int Queue = PunchRig::HandsQueue - 5;

/// Puts the node this far off the surface, looking into it.
void Stick(Node& charge, SurfaceSpot spot, float standOff);
/// There is still rock behind the charge.
bool Supported(const Node& charge, Vec3 normal);
/// Just inside the rock.
Vec3 BlastCentre(const Node& charge, Vec3 normal);
/// A copy of the model at the path, in the material at the same path.
Node& AddModel(Node& root, std::string_view path, std::string name);
/// A small ball that shines by itself.
Node& AddLamp(Node& parent, std::string name, Color color);

}  // namespace ChargeMount
