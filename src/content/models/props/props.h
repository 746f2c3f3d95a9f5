#pragma once

#include "platform/render/model.h"

/// The things that furnish the world. They are modelled in metres, stand on y = 0 and face +z.
namespace Props {

ModelPtr Crate();
ModelPtr Bench();
ModelPtr Bedroll();

// The tightest rooms leave a seated skeleton 0.65 m from front to back, and a lying one 0.9 m by 0.55.
ModelPtr SittingSkeleton();
ModelPtr LyingSkeleton();
ModelPtr SlumpedSkeleton();

ModelPtr Lantern();
ModelPtr Fluorescent();
ModelPtr SteelDoor();

ModelPtr PocketWatch();
ModelPtr GoldBar();
ModelPtr Crown();

}  // namespace Props
