#pragma once

#include "platform/audio/sound_clip.h"

/// A slow waltz in D minor for felt piano over low strings: 72 seconds of stereo that loop without a seam.
SoundClipPtr MakeTheme();
