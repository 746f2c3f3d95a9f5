#pragma once

#include <vector>

#include "game/services/sfx.h"

/// The nine groups of sound effects, with their levels in the mix. The clips are made once.
const std::vector<Sfx::Group>& SoundGroups();

/// Both loop without a click.
SoundClipPtr MakeVacuumMotor();
SoundClipPtr MakeShredderHum();
