#pragma once
// What the platform audio tests share: a generated tone, the committed sound files, and a wait
// for what the audio threads do in their own time.

#include "platform/audio.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace audio_helpers {

// 16-bit mono 22.05 kHz sine of the given length.
inline platform::PcmSound TonePcm(double seconds) {
    platform::PcmSound pcm;
    pcm.channels = 1;
    pcm.sampleRate = 22050;
    pcm.bitsPerSample = 16;
    const auto frames = static_cast<std::size_t>(seconds * pcm.sampleRate);
    pcm.data.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(12000 * std::sin(i * 0.125));
        std::memcpy(pcm.data.data() + 2 * i, &v, 2);
    }
    return pcm;
}

// A file of tests/data (tiny tones made with libvorbisenc and friends).
inline std::string DataFile(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / name).string();
}

// Polls done every 10 ms for up to ms milliseconds; its last answer.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

} // namespace audio_helpers
