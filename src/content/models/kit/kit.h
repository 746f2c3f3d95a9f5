#pragma once

// Everything that a model is made with. Start at assembly.h.

#include "content/models/kit/assembly.h"
#include "content/models/kit/clay.h"
#include "content/models/kit/shapes.h"
