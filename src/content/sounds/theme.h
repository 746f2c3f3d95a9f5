#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/system/tasks.h"

/// A slow waltz in D minor for felt piano over low strings: 72 seconds of stereo that loop without a seam. Null when
/// it is given up, which it asks between its notes and its seconds.
SoundClipPtr MakeTheme(const GiveUp& giveUp = {});
