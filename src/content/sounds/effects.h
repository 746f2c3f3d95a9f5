#pragma once

#include <vector>

#include "game/services/sfx.h"
#include "platform/system/tasks.h"

/// The nine groups of sound effects, with their levels in the mix. The clips are made once, on first use or ahead.
const std::vector<Sfx::Group>& SoundGroups();
/// Makes them on the calling thread unless they are made. Given up between two clips, it leaves nothing made, so that
/// the next to ask makes them whole.
void MakeSoundGroupsAhead(const GiveUp& giveUp);

/// Both loop without a click.
SoundClipPtr MakeVacuumMotor();
SoundClipPtr MakeShredderHum();
