#pragma once

#include "platform/system/engine.h"

/// The whole game, from the title on.
Startup GameStartup();

/// Names the layers and defines every resource that is made by code.
void DefineContent();
