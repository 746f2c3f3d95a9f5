#pragma once

#include "platform/render/model.h"

/// The root is what stands still. Its children are "Visual", which shakes, and "Roller0" to "Roller3".
ModelPtr MakeShredder();
