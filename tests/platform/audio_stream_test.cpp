#include "platform/audio.h"
#include "platform/ogg.h"

#include <gtest/gtest.h>

#include "audio_helpers.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {

// Tiny tones made with libvorbisenc: 0.25 s of 440 Hz, mono at 8 kHz and stereo at 22.05 kHz.
using audio_helpers::DataFile;
using audio_helpers::WaitFor;

using Bytes = std::vector<std::uint8_t>;

std::shared_ptr<const Bytes> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<const Bytes>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
}

// Everything the stream gives, asked for in pieces of `piece` bytes.
Bytes ReadToEnd(platform::OggVorbisStream& stream, std::size_t piece) {
    Bytes all;
    Bytes buffer(piece);
    for (;;) {
        const std::size_t got = stream.Read(buffer);
        all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
        if (got < buffer.size() / (2 * stream.Channels()) * (2 * stream.Channels()))
            return all;
    }
}

TEST(OggVorbisStream, PiecesAddUpToTheWholeDecodeAndRewindRepeatsIt) {
    struct Case {
        const char* file;
        std::size_t piece; // odd sizes do not split a frame
    };
    for (const Case& c : {Case{"audio_tone_mono.ogg", 1001}, Case{"audio_tone_stereo.ogg", 4099},
                          Case{"audio_tone_stereo.ogg", 1 << 20}}) {
        SCOPED_TRACE(c.file);
        const auto bytes = ReadAll(DataFile(c.file));
        const auto whole = platform::DecodeOggVorbis(*bytes);
        ASSERT_TRUE(whole);
        auto stream = platform::OggVorbisStream::Open(bytes);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->Channels(), whole->channels);
        EXPECT_EQ(stream->SampleRate(), whole->sampleRate);
        EXPECT_EQ(stream->DeclaredFrames(), whole->FrameCount());
        EXPECT_EQ(ReadToEnd(*stream, c.piece), whole->data);
        Bytes tail(64);
        EXPECT_EQ(stream->Read(tail), 0u); // the end stays the end
        ASSERT_TRUE(stream->Rewind());
        EXPECT_EQ(ReadToEnd(*stream, c.piece), whole->data);
    }
}

// Cut or flipped bytes end the stream early or refuse it; never a crash or a read outside the
// bytes (the sanitizer build checks that), and a rewind after damage is safe too.
TEST(OggVorbisStream, DamagedStreamsEndWithoutCrashing) {
    const auto whole = ReadAll(DataFile("audio_tone_stereo.ogg"));
    ASSERT_GT(whole->size(), 200u);
    std::vector<Bytes> damaged;
    for (std::size_t size = 0; size < whole->size(); size += 97)
        damaged.emplace_back(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(size));
    for (std::size_t at = 0; at < whole->size(); at += 131) {
        damaged.push_back(*whole);
        damaged.back()[at] ^= 0xA5;
    }
    for (const Bytes& bytes : damaged) {
        auto stream = platform::OggVorbisStream::Open(std::make_shared<const Bytes>(bytes));
        if (!stream)
            continue;
        EXPECT_LE(ReadToEnd(*stream, 3000).size(), 5512u * 4);
        if (stream->Rewind()) {
            EXPECT_LE(ReadToEnd(*stream, 3000).size(), 5512u * 4);
        }
    }
    EXPECT_FALSE(platform::OggVorbisStream::Open(nullptr));
}

// A streamed sound on a channel behaves as a whole one: cued and paused, ends on its own, loops,
// pauses, stops. Run with OpenAL Soft's null output, which mixes in real time.
class AudioStreamedChannel : public audio_helpers::NullOutputTest {
protected:
    static platform::AudioSamplePtr Streamed(int flags = 0) {
        auto sample =
            platform::LoadSound(DataFile("audio_tone_stereo.ogg"), platform::SOUND_STREAM | flags);
        EXPECT_TRUE(sample && sample->IsStreamed());
        return sample;
    }
};

TEST_F(AudioStreamedChannel, ShortSoundsAreKeptWholeUnlessAskedToStream) {
    EXPECT_FALSE(platform::LoadSound(DataFile("audio_tone_stereo.ogg"), 0)->IsStreamed());
    auto sample = Streamed();
    EXPECT_NEAR(sample->Seconds(), 0.25, 0.001);
    EXPECT_FALSE(sample->Pcm().data.empty()); // decoded on demand, as for a whole sound
}

TEST_F(AudioStreamedChannel, CuedSoundWaitsForResumeThenEndsOnItsOwn) {
    auto channel = platform::CueSound(Streamed());
    EXPECT_FALSE(channel->Playing());
    channel->Resume();
    EXPECT_TRUE(channel->Playing());
    EXPECT_TRUE(WaitFor([&] { return !channel->Playing(); }, 3000));
    channel->Resume(); // an ended sound stays ended
    EXPECT_FALSE(channel->Playing());
}

TEST_F(AudioStreamedChannel, LoopsPauseAndStop) {
    auto channel = platform::CueSound(Streamed(platform::SOUND_LOOP));
    channel->Resume();
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // more than two rounds
    EXPECT_TRUE(channel->Audible());
    channel->Pause();
    EXPECT_TRUE(channel->Playing());
    EXPECT_FALSE(channel->Audible());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(channel->Audible()); // the refilling thread does not restart a paused sound
    channel->Resume();
    EXPECT_TRUE(channel->Audible());
    channel->Stop();
    EXPECT_FALSE(channel->Playing());
    EXPECT_EQ(channel->Sample(), nullptr);
}

TEST_F(AudioStreamedChannel, CueAndDroppedChannelsEndTheStreamCleanly) {
    auto channel = platform::CueSound(Streamed(platform::SOUND_LOOP));
    channel->Resume();
    auto next = Streamed();
    EXPECT_EQ(platform::CueSound(next, channel), channel);
    EXPECT_FALSE(channel->Playing());
    EXPECT_EQ(channel->Sample(), next);
    for (int i = 0; i < 20; ++i) // one-shots dropped while playing finish on their own
        platform::CueSound(Streamed())->Resume();
    channel->Resume();
    EXPECT_TRUE(WaitFor([&] { return !channel->Playing(); }, 3000));
}

TEST_F(AudioStreamedChannel, NoDeviceModePlaysNothingAndFailsNothing) {
    auto before = platform::CueSound(Streamed(platform::SOUND_LOOP));
    before->Resume();
    ASSERT_TRUE(platform::SetAudioDriver("None"));
    EXPECT_FALSE(before->Playing()); // the old device's sound is over
    auto channel = platform::CueSound(Streamed());
    channel->Resume();
    EXPECT_FALSE(channel->Playing());
    channel->Pause();
    channel->Stop();

    ASSERT_TRUE(platform::SetAudioDriver(platform::DefaultAudioDriverName()));
    channel->Cue(Streamed());
    channel->Resume();
    EXPECT_TRUE(channel->Playing());
}

} // namespace
