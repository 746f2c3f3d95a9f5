#pragma once

#include "platform/render/model.h"

/// A skinned forearm and fist with its clips. `side` is 1 for the right arm and -1 for the left.
ModelPtr MakeArm(float side);
/// Both hands open and palm up, as they hold the heap of carried treasures.
ModelPtr MakeCarryingHands();
/// The right hand under a charge held in view, in the space of the charge, which the view shrinks by `heldScale`.
ModelPtr MakeHandOnDynamite(float heldScale);
ModelPtr MakeHandOnC4(float heldScale);
