// Full-screen backgrounds (kept in the archive as JPEG) and the two particle sprites.
#pragma once

#include "tools/assetgen/gfx.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// 1 to 5: the game screens; 6: the play screen; 7: the title screen. Drawn once and kept.
const Canvas& BackgroundCanvas(int which);
// 1: a soft round glow; 2: a four-point sparkle. White, to be tinted by the game.
Canvas MakeParticle(int which);
std::vector<uint8_t> EncodeJpeg(const Canvas& canvas, int quality);

} // namespace assetgen
