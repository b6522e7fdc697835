#include "platform/audio.h"
#include "platform/ogg.h"

#include <gtest/gtest.h>

#include "audio_helpers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Tiny tones made with libvorbisenc: 0.25 s of 440 Hz, mono at 8 kHz and (440 Hz left, 880 Hz
// right) stereo at 22.05 kHz.
using audio_helpers::DataFile;

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Peak16(const platform::PcmSound& pcm) {
    int peak = 0;
    for (std::size_t i = 0; i + 1 < pcm.data.size(); i += 2) {
        std::int16_t v = 0;
        std::memcpy(&v, pcm.data.data() + i, 2);
        peak = std::max(peak, std::abs(int(v)));
    }
    return peak;
}

struct OggCase {
    const char* file;
    int channels;
    int rate;
    std::size_t frames;
};

TEST(AudioOggDecoder, DecodesWholeTones) {
    for (const OggCase& c : {OggCase{"audio_tone_mono.ogg", 1, 8000, 2000},
                             OggCase{"audio_tone_stereo.ogg", 2, 22050, 5512}}) {
        SCOPED_TRACE(c.file);
        const Bytes bytes = ReadAll(DataFile(c.file));
        ASSERT_FALSE(bytes.empty());
        auto pcm = platform::DecodeOggVorbis(bytes);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->channels, c.channels);
        EXPECT_EQ(pcm->sampleRate, c.rate);
        EXPECT_EQ(pcm->bitsPerSample, 16);
        EXPECT_EQ(pcm->FrameCount(), c.frames);
        // A half-scale sine: clearly audible, nowhere near clipping.
        EXPECT_GT(Peak16(*pcm), 8000);
        EXPECT_LT(Peak16(*pcm), 24000);
    }
}

TEST(AudioOggDecoder, LoadsFromFileAndMemoryAlike) {
    const std::string path = DataFile("audio_tone_stereo.ogg");
    auto fromFile = platform::LoadSound(path, 0);
    auto fromMemory = platform::LoadSoundFromMemory(ReadAll(path), platform::SOUND_LOOP);
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromFile->Pcm().data, fromMemory->Pcm().data);
    EXPECT_FALSE(fromFile->Looping());
    EXPECT_TRUE(fromMemory->Looping());
    EXPECT_NEAR(fromFile->Seconds(), 0.25, 0.001);
}

TEST(AudioOggDecoder, RefusesWhatIsNotVorbis) {
    EXPECT_FALSE(platform::DecodeOggVorbis(Bytes{}));
    EXPECT_FALSE(platform::DecodeOggVorbis(Bytes{'O', 'g', 'g', 'S'}));
    Bytes garbage(600, 0x5A);
    std::memcpy(garbage.data(), "OggS", 4);
    EXPECT_FALSE(platform::DecodeOggVorbis(garbage));
    // Only the first pages (the headers) are left: nothing to decode, but no failure to crash.
    const Bytes whole = ReadAll(DataFile("audio_tone_mono.ogg"));
    EXPECT_FALSE(platform::DecodeOggVorbis(Bytes(whole.begin(), whole.begin() + 40)));
}

// Damage of every kind must end in a refusal or a shorter sound, never in a crash or a read
// outside the bytes (the sanitizer build checks the latter).
TEST(AudioOggDecoder, DamagedStreamsNeverCrash) {
    const Bytes whole = ReadAll(DataFile("audio_tone_stereo.ogg"));
    ASSERT_GT(whole.size(), 200u);
    for (std::size_t size = 0; size < whole.size(); size += 97) {
        SCOPED_TRACE(size);
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        auto pcm = platform::DecodeOggVorbis(cut);
        if (pcm) {
            EXPECT_LE(pcm->FrameCount(), 5512u);
        }
    }
    for (std::size_t at = 0; at < whole.size(); at += 131) {
        SCOPED_TRACE(at);
        Bytes flipped = whole;
        flipped[at] ^= 0xA5;
        auto pcm = platform::DecodeOggVorbis(flipped);
        if (pcm) {
            EXPECT_EQ(pcm->channels, 2);
        }
    }
}

} // namespace
