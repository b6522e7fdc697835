#pragma once
// Our own reader for RIFF WAVE files holding plain PCM (8 or 16 bits, mono or stereo).

#include "platform/audio_pcm.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// True when the bytes start like a RIFF WAVE file (the rest may still be damaged).
bool LooksLikeWav(std::span<const std::uint8_t> bytes);

// Decodes a whole WAV file. Anything damaged, truncated or in a format we do not play gives
// nullopt; the reader never looks past the end of the bytes it is given.
std::optional<PcmSound> DecodeWav(std::span<const std::uint8_t> bytes);

} // namespace platform
