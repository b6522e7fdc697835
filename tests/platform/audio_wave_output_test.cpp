// Proof that sounds really reach the output: a child copy of this test program plays a tone
// through OpenAL Soft's wave-file writer, and the parent reads the file back.

#include "audio_helpers.h"
#include "platform/audio.h"
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* ChildFlag = "LM_AUDIO_WAVE_CHILD";

// 440 Hz at 44.1 kHz, loud enough to stand out in the file.
platform::AudioSamplePtr Tone(double seconds) {
    return std::make_shared<platform::AudioSample>(
        audio_helpers::TonePcm(seconds, 44100, 16000, 2 * std::numbers::pi * 440 / 44100.0), false);
}

// Runs only inside the child started below.
TEST(AudioWaveOutput, ChildPlaysTone) {
    if (!std::getenv(ChildFlag))
        GTEST_SKIP() << "runs only as the child of WaveFileHoldsTheTone";
    ASSERT_TRUE(platform::AudioDeviceOpen());
    auto channel = platform::CueSound(Tone(0.3));
    channel->SetVolume(0.8f);
    channel->Resume();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (channel->Playing() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(channel->Playing());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    platform::SetAudioDriver("None"); // closes the device, which finishes the file
}

TEST(AudioWaveOutput, WaveFileHoldsTheTone) {
    const fs::path folder =
        fs::temp_directory_path() / ("lm-audio-wave-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path output = folder / "out.wav";
    const fs::path config = folder / "alsoft.conf";
    // 16-bit output, so that our own WAV reader can check the result.
    std::ofstream(config) << "[general]\nsample-type = int16\nchannels = stereo\n"
                          << "[wave]\nfile = " << output.string() << "\n";

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ALSOFT_", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("ALSOFT_DRIVERS=wave");
    env.push_back("ALSOFT_CONF=" + config.string());
    env.push_back(std::string(ChildFlag) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AudioWaveOutput.ChildPlaysTone";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(output, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    fs::remove_all(folder);
    auto pcm = platform::DecodeWav(bytes);
    ASSERT_TRUE(pcm) << "the wave writer left no readable file (" << bytes.size() << " bytes)";
    ASSERT_GT(pcm->sampleRate, 0);
    EXPECT_GE(pcm->Seconds(), 0.3);

    // Count the output frames that carry sound: about 0.3 s worth of the tone.
    std::size_t loud = 0;
    const std::size_t step = pcm->FrameSize();
    for (std::size_t at = 0; at + step <= pcm->data.size(); at += step) {
        int peak = 0;
        for (std::size_t s = 0; s < step; s += pcm->bitsPerSample / 8) {
            if (pcm->bitsPerSample == 16) {
                std::int16_t v = 0;
                std::memcpy(&v, pcm->data.data() + at + s, 2);
                peak = std::max(peak, std::abs(int(v)));
            } else {
                peak = std::max(peak, std::abs(int(pcm->data[at + s]) - 128) * 256);
            }
        }
        if (peak > 2000)
            ++loud;
    }
    const double loudSeconds = double(loud) / pcm->sampleRate;
    EXPECT_GT(loudSeconds, 0.15);
    EXPECT_LT(loudSeconds, 0.6);
}

} // namespace
