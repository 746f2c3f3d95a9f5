#pragma once

#include "platform/system/engine.h"

/// The whole game, from the title on. Its first stage begins making ahead what is slow to make, which a quit gives up.
Startup GameStartup();

/// Names the layers and defines every resource that is made by code.
void DefineContent();
/// Puts everything that outlives a scene back as it is when the program starts.
void ResetGameState();
