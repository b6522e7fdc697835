#pragma once
// Decoded sound data: whole sounds are decoded once into memory and handed to the mixer as one
// buffer each.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct PcmSound {
    int channels = 0;      // 1 (mono) or 2 (stereo, interleaved left/right)
    int sampleRate = 0;    // frames per second
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed, native byte order)
    std::vector<std::uint8_t> data;

    std::size_t FrameSize() const { return static_cast<std::size_t>(channels) * bitsPerSample / 8; }
    std::size_t FrameCount() const { return FrameSize() ? data.size() / FrameSize() : 0; }
    double Seconds() const { return sampleRate ? double(FrameCount()) / sampleRate : 0.0; }
};

} // namespace platform
