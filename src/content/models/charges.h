#pragma once

#include "platform/render/model.h"

/// Three sticks along y, with their backs towards -z and a child "Fuse".
ModelPtr MakeDynamite();
/// Taped bricks with a timer. The charge adds the label and the lamp.
ModelPtr MakeC4();
MaterialPtr MakeC4Label();
