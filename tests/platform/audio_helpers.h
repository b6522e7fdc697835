#pragma once
// What the platform audio tests share: a generated tone, the committed sound files, a wait for
// what the audio threads do in their own time, and the fixture of the tests on the null output.

#include "platform/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace audio_helpers {

// 16-bit mono sine of the given length: by default 22.05 kHz, amplitude 12000, 0.125 radians a
// sample (about 440 Hz).
inline platform::PcmSound TonePcm(double seconds, int sampleRate = 22050, double amplitude = 12000,
                                  double radiansPerSample = 0.125) {
    platform::PcmSound pcm;
    pcm.channels = 1;
    pcm.sampleRate = sampleRate;
    pcm.bitsPerSample = 16;
    const auto frames = static_cast<std::size_t>(seconds * pcm.sampleRate);
    pcm.data.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(amplitude * std::sin(i * radiansPerSample));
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

// Tests on OpenAL Soft's null output (ALSOFT_DRIVERS=null): a real device that mixes in real time
// and discards the result. Skipped without any device; each test leaves the default one selected.
class NullOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0); // when run by hand outside CTest
        if (!platform::SetAudioDriver(platform::DefaultAudioDriverName()))
            GTEST_SKIP() << "no audio output device, not even the null one";
    }
    void TearDown() override { platform::SetAudioDriver(platform::DefaultAudioDriverName()); }
};

} // namespace audio_helpers
