#include "platform/audio.h"

#include <gtest/gtest.h>

#include "audio_helpers.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace {

using audio_helpers::DataFile;
using audio_helpers::TonePcm;
using audio_helpers::WaitFor;

// A sound whose decoding the test finishes by hand, standing in for the worker thread.
struct PendingSound {
    std::promise<std::optional<platform::PcmSound>> decoder;
    platform::AudioSamplePtr sample =
        std::make_shared<platform::AudioSample>(decoder.get_future(), nullptr, false);
};

class AudioBackgroundDecode : public audio_helpers::NullOutputTest {};

TEST_F(AudioBackgroundDecode, ResumeBeforeTheSoundIsDecodedStartsItOnceReady) {
    PendingSound pending;
    auto channel = platform::CueSound(pending.sample);
    EXPECT_FALSE(channel->Playing()); // cued, not started: as for any cued sound
    channel->Resume();
    EXPECT_TRUE(channel->Playing()); // the game must not take it for a finished track
    EXPECT_FALSE(channel->Audible());
    pending.decoder.set_value(TonePcm(0.1));
    EXPECT_TRUE(channel->Audible());
    EXPECT_TRUE(WaitFor([&] { return !channel->Playing(); }, 3000));
}

TEST_F(AudioBackgroundDecode, PauseAndStopWhileDecodingAreKept) {
    PendingSound paused;
    auto pausedChannel = platform::CueSound(paused.sample);
    pausedChannel->Resume();
    pausedChannel->Pause();
    PendingSound stopped;
    auto stoppedChannel = platform::CueSound(stopped.sample);
    stoppedChannel->Resume();
    stoppedChannel->Stop();

    paused.decoder.set_value(TonePcm(0.5));
    stopped.decoder.set_value(TonePcm(0.5));
    EXPECT_TRUE(pausedChannel->Playing());
    EXPECT_FALSE(pausedChannel->Audible());
    pausedChannel->Resume();
    EXPECT_TRUE(pausedChannel->Audible());
    EXPECT_FALSE(stoppedChannel->Playing());
    EXPECT_EQ(stoppedChannel->Sample(), nullptr);
}

TEST_F(AudioBackgroundDecode, ASoundThatFailsToDecodeIsSilentAndEmpty) {
    PendingSound broken;
    auto channel = platform::CueSound(broken.sample);
    channel->Resume();
    broken.decoder.set_value(std::nullopt);
    EXPECT_FALSE(channel->Playing());
    EXPECT_EQ(broken.sample->Seconds(), 0.0);
}

// The decoded copy is dropped once the mixer has its own; asking for it decodes it again.
TEST_F(AudioBackgroundDecode, OggSoundSurvivesHandingItsSamplesToTheMixer) {
    auto sample = platform::LoadSound(DataFile("audio_tone_stereo.ogg"), 0);
    ASSERT_TRUE(sample);
    const std::vector<std::uint8_t> decoded = sample->Pcm().data;
    ASSERT_FALSE(decoded.empty());

    auto channel = platform::CueSound(sample);
    channel->Resume();
    EXPECT_TRUE(channel->Audible());
    EXPECT_NEAR(sample->Seconds(), 0.25, 0.001);
    EXPECT_EQ(sample->Pcm().data, decoded);

    // A second channel on the same sample reuses the mixer's buffer.
    auto second = platform::CueSound(sample);
    second->Resume();
    EXPECT_TRUE(second->Audible());
}

} // namespace
