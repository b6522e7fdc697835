#pragma once
// Letting go of an image's textures while keeping its pixels: a large picture that is not drawn
// for a while (a background standing behind a composed copy of itself) need not keep a texture;
// the next draw makes it again from the pixels.

#include "platform/render.h"

namespace platform {

void ReleaseTextures(const Image& image);

} // namespace platform
