/*
 * Checks that platform audio channels follow the game's rules on short decoded sine tones. A cued
 * sound stays silent until Resume, ends by itself and stays ended, while pause, stop, looping and
 * re-cueing each behave as tested. Volume, pan and rate are held in range, and dropped channels
 * keep sounding without running the mixer out of sources. The no-device driver accepts every call
 * and plays nothing. Files that cannot be loaded give nullptr.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include "audio_helpers.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <thread>

namespace {

using audio_helpers::WaitFor;

// A sine tone of the given length as decoded PCM (16-bit mono, 22.05 kHz).
platform::AudioSamplePtr Tone(double seconds, bool looping = false) {
    // Built from PCM that is already decoded, so nothing waits on a decoder. The looping flag
    // belongs to the sample.
    return std::make_shared<platform::AudioSample>(audio_helpers::TonePcm(seconds), looping);
}

class AudioChannels : public audio_helpers::NullOutputTest {};

TEST_F(AudioChannels, CuedSoundWaitsForResumeThenEndsOnItsOwn) {
    auto channel = platform::CueSound(Tone(0.1));
    EXPECT_FALSE(channel->Playing());
    channel->Resume();
    EXPECT_TRUE(channel->Playing());
    EXPECT_TRUE(channel->Audible());
    // WaitFor polls for up to 3000 ms for the 0.1 s tone to finish.
    EXPECT_TRUE(WaitFor([&] { return !channel->Playing(); }, 3000));
    channel->Resume(); // an ended sound stays ended
    EXPECT_FALSE(channel->Playing());
}

TEST_F(AudioChannels, PauseHoldsTheSoundAndResumeContinuesIt) {
    auto channel = platform::CueSound(Tone(2.0));
    channel->Resume();
    channel->Pause();
    EXPECT_TRUE(channel->Playing()); // paused before its end still counts as in progress
    EXPECT_FALSE(channel->Audible());
    channel->Resume();
    EXPECT_TRUE(channel->Audible());
    // Stop ends the sound for good; a later Resume does not bring it back.
    channel->Stop();
    EXPECT_FALSE(channel->Playing());
    channel->Resume();
    EXPECT_FALSE(channel->Playing());
}

// A looping sample is still playing after a one-shot of the same length has ended. Cue's second
// argument forces looping whatever the sample says. 200 ms is four lengths of the 0.05 s tone.
TEST_F(AudioChannels, LoopingFollowsTheSampleOrTheCue) {
    auto looped = platform::CueSound(Tone(0.05, true));
    looped->Resume();
    auto once = platform::CueSound(Tone(0.05, false));
    once->Resume();
    EXPECT_TRUE(WaitFor([&] { return !once->Playing(); }, 3000));
    EXPECT_TRUE(looped->Playing());

    auto forced = platform::AllocChannel();
    forced->Cue(Tone(0.05, false), true);
    forced->Resume();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(forced->Playing());
}

TEST_F(AudioChannels, CueReplacesWhatPlayed) {
    auto channel = platform::CueSound(Tone(2.0));
    channel->Resume();
    auto next = Tone(0.1);
    // Given an existing channel, CueSound reuses it: the old sound stops and the new sample waits,
    // not yet resumed.
    EXPECT_EQ(platform::CueSound(next, channel), channel);
    EXPECT_FALSE(channel->Playing());
    EXPECT_EQ(channel->Sample(), next);
}

// Volume is clamped below at 0 and NaN becomes 0. Pan is clamped to -1..1, and a rate of 0 becomes
// 1.
TEST_F(AudioChannels, SettingsAreKeptInRange) {
    auto channel = platform::AllocChannel();
    EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);
    channel->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.0f);
    channel->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(channel->Volume(), 0.0f);
    channel->SetVolume(0.37f);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.37f);
    channel->SetPan(-3.0f);
    EXPECT_FLOAT_EQ(channel->Pan(), -1.0f);
    channel->SetPan(0.25f);
    EXPECT_FLOAT_EQ(channel->Pan(), 0.25f);
    channel->SetRate(0.0f); // the music bank's pitch 0: played at normal speed
    EXPECT_FLOAT_EQ(channel->Rate(), 1.0f);
    channel->SetRate(0.9f);
    EXPECT_FLOAT_EQ(channel->Rate(), 0.9f);
}

TEST_F(AudioChannels, DroppingAChannelDoesNotCutItsSoundOrLeak) {
    auto sample = Tone(0.05);
    // Each handle is dropped at the end of its iteration while its sound plays. The 80 ms pause
    // every 50 rounds gives finished sounds time to end.
    for (int i = 0; i < 300; ++i) { // more than the mixer's source limit if nothing were reaped
        auto channel = platform::CueSound(sample);
        channel->Resume();
        if (i % 50 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    auto last = platform::CueSound(sample);
    last->Resume();
    EXPECT_TRUE(last->Playing());
}

// Switching to the "None" driver ends sounds on the old device. In that mode channels take
// settings and calls but never report Playing. Back on a device, a channel has to be cued again
// and keeps its volume and rate.
TEST_F(AudioChannels, NoDeviceModePlaysNothingAndFailsNothing) {
    auto before = platform::CueSound(Tone(1.0));
    before->Resume();
    ASSERT_TRUE(platform::SetAudioDriver("None"));
    EXPECT_FALSE(platform::AudioDeviceOpen());
    EXPECT_EQ(platform::AudioDeviceName(), "");
    EXPECT_FALSE(before->Playing()); // the old device's sound is over

    auto sample = Tone(1.0);
    auto channel = platform::CueSound(sample);
    channel->SetVolume(0.5f);
    channel->SetPan(1.0f);
    channel->SetRate(2.0f);
    channel->Resume();
    EXPECT_FALSE(channel->Playing());
    channel->Pause();
    channel->Stop();
    EXPECT_FLOAT_EQ(channel->Volume(), 0.5f);

    // Back on a device, channels made in silence work and keep their settings.
    ASSERT_TRUE(platform::SetAudioDriver(platform::DefaultAudioDriverName()));
    channel->Cue(sample);
    channel->Resume();
    EXPECT_TRUE(channel->Playing());
    EXPECT_FLOAT_EQ(channel->Rate(), 2.0f);
}

// An unknown driver name returns false and leaves the open device alone. EnableOpenALDrivers makes
// the OpenAL generic software name acceptable.
TEST_F(AudioChannels, DriverNamesThisPlatformLacksAreRefused) {
    EXPECT_FALSE(platform::SetAudioDriver("DirectSound"));
    EXPECT_TRUE(platform::AudioDeviceOpen()); // the device in use stays
    platform::EnableOpenALDrivers();
    EXPECT_TRUE(platform::SetAudioDriver("OpenAL Generic Software"));
    EXPECT_TRUE(platform::AudioDeviceOpen());
}

// A missing path, a directory, and bytes in no sound format each give nullptr.
TEST(AudioLoading, MissingOrUnknownFilesGiveNothing) {
    const auto folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(platform::LoadSound((folder / "lm-no-such-sound.wav").string(), 0), nullptr);
    EXPECT_EQ(platform::LoadSound(folder.string(), 0), nullptr); // a folder, not a file
    const std::uint8_t text[] = "this is not a sound";
    EXPECT_EQ(platform::LoadSoundFromMemory(text, 0), nullptr);
}

TEST(AudioLoading, MusicStreamOpensCuedAndPaused) {
    // The data folder is found from this source file's own path, two levels up.
    const auto ogg = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" /
                     "audio_tone_mono.ogg";
    // The second argument sets looping on the stream's sample. The stream opens cued but not
    // playing, and a missing file gives nullptr.
    auto channel = platform::OpenMusicStream(ogg.string(), true);
    ASSERT_TRUE(channel);
    ASSERT_TRUE(channel->Sample());
    EXPECT_TRUE(channel->Sample()->Looping());
    EXPECT_FALSE(channel->Playing());
    EXPECT_EQ(platform::OpenMusicStream("no-such-track.ogg", false), nullptr);
}

} // namespace
