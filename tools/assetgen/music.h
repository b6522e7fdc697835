// The background music: a relaxed loop of pad, arpeggio, bass and soft percussion that repeats
// seamlessly (every note's tail and the reverb wrap around the loop point).
#pragma once

#include "tools/assetgen/audio.h"

namespace assetgen {

SoundBuffer MakeMusic();

} // namespace assetgen
