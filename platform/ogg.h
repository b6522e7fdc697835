#pragma once
// Ogg Vorbis decoding to 16-bit PCM.

#include "platform/audio_pcm.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// True when the bytes start with an Ogg page.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

// True when the bytes open as an Ogg Vorbis stream of one or two channels. Reads the headers only,
// so it is cheap next to DecodeOggVorbis; damage further on shows only when decoding.
bool OggVorbisHeadersOk(std::span<const std::uint8_t> bytes);

// Decodes a whole Ogg Vorbis stream held in memory. Streams that cannot be opened, that have
// more than two channels, or whose chained parts change format give nullopt.
std::optional<PcmSound> DecodeOggVorbis(std::span<const std::uint8_t> bytes);

} // namespace platform
