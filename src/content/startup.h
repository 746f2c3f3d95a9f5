#pragma once

#include "platform/system/engine.h"

/// The whole game, from the title on. Call it before the engine is made: it begins making what is slow to make.
Startup GameStartup();

/// Names the layers and defines every resource that is made by code.
void DefineContent();
/// Puts everything that outlives a scene back as it is when the program starts.
void ResetGameState();
