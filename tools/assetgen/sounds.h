// The interface sound effects, synthesised.
#pragma once

#include "tools/assetgen/audio.h"

namespace assetgen {

SoundBuffer MakeSoundEffect(int kind);

} // namespace assetgen
