/*
 * Builds RIFF/WAVE files byte by byte in memory and checks that DecodeWav accepts the well-formed
 * ones with the right format and frame count, and refuses damaged or unsupported ones. The Put
 * helpers write little-endian fields, Chunk and Fmt/FmtExtensible make chunks, and Riff wraps them
 * in the RIFF header and WAVE tag. Cases lists each file with what decoding should give, and
 * further tests check sample order and truncation.
 */
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v little-endian, low byte first, keeping only its low 16 bits.
void PutU16(Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Low half first, so 0x12345678 becomes the bytes 78 56 34 12.
void PutU32(Bytes& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutId(Bytes& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

// One chunk; `declared` overrides the size field (to fake damage), the body is padded to even.
Bytes Chunk(const char* id, const Bytes& body, std::optional<std::uint32_t> declared = {}) {
    Bytes out;
    PutId(out, id);
    PutU32(out, declared.value_or(static_cast<std::uint32_t>(body.size())));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte is not counted in the size field: a 5-byte body declares 5 but takes 6 bytes,
    // which a reader must skip to find the next chunk.
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

// Plain 16-byte fmt body. The block align defaults to channels*bits/8 (stereo 16-bit: 4), and the
// byte rate is always rate*align, so passing blockAlign makes them disagree with the channel count
// on purpose.
Bytes Fmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits,
          std::optional<unsigned> blockAlign = {}) {
    Bytes body;
    const unsigned align = blockAlign.value_or(channels * bits / 8);
    PutU16(body, tag);
    PutU16(body, channels);
    PutU32(body, rate);
    PutU32(body, rate * align);
    PutU16(body, align);
    PutU16(body, bits);
    return Chunk("fmt ", body);
}

// WAVE_FORMAT_EXTENSIBLE with the given sub-format tag.
Bytes FmtExtensible(unsigned subTag, unsigned channels, std::uint32_t rate, unsigned bits) {
    Bytes body;
    const unsigned align = channels * bits / 8;
    PutU16(body, 0xFFFE);
    PutU16(body, channels);
    PutU32(body, rate);
    PutU32(body, rate * align);
    PutU16(body, align);
    PutU16(body, bits);
    PutU16(body, 22);   // cbSize
    PutU16(body, bits); // valid bits
    PutU32(body, channels == 2 ? 3 : 4);
    PutU16(body, subTag);
    const Bytes tail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), tail.begin(), tail.end());
    return Chunk("fmt ", body);
}

// Filler bytes i*37+11 wrapped to 8 bits, so neighbouring bytes differ and a shifted or reordered
// copy would not compare equal.
Bytes Samples(std::size_t n) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return out;
}

// The RIFF size field counts everything after it: the 4-byte WAVE tag plus every chunk, padding
// included.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    PutId(body, "WAVE");
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes out;
    PutId(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// playable says whether DecodeWav must return a sound; the format fields and frames are only
// checked when it does.
struct WavCase {
    std::string name;
    Bytes file;
    bool playable;
    int channels = 0;
    int bits = 0;
    int rate = 0;
    std::size_t frames = 0;
};

// Frame counts are data bytes over channels*bits/8. For example, 400 bytes give 100 stereo 16-bit
// frames or 200 mono ones, and 10 bytes at 4 a frame give 2 frames with 2 bytes dropped. Zero
// channels passes an explicit block align of 2, since the default would be 0.
std::vector<WavCase> Cases() {
    const Bytes data16 = Samples(400);
    return {
        {"mono 8-bit", Riff({Fmt(1, 1, 8000, 8), Chunk("data", Samples(100))}), true, 1, 8, 8000,
         100},
        {"stereo 16-bit", Riff({Fmt(1, 2, 44100, 16), Chunk("data", data16)}), true, 2, 16, 44100,
         100},
        {"mono 16-bit", Riff({Fmt(1, 1, 22050, 16), Chunk("data", data16)}), true, 1, 16, 22050,
         200},
        {"extensible PCM", Riff({FmtExtensible(1, 2, 48000, 16), Chunk("data", data16)}), true, 2,
         16, 48000, 100},
        {"odd chunk before fmt, padded",
         Riff({Chunk("LIST", Samples(5)), Fmt(1, 1, 8000, 8), Chunk("data", Samples(9))}), true, 1,
         8, 8000, 9},
        {"data before fmt", Riff({Chunk("data", Samples(10)), Fmt(1, 1, 8000, 8)}), true, 1, 8,
         8000, 10},
        {"partial last frame dropped", Riff({Fmt(1, 2, 8000, 16), Chunk("data", Samples(10))}),
         true, 2, 16, 8000, 2},
        {"empty data", Riff({Fmt(1, 1, 8000, 16), Chunk("data", {})}), true, 1, 16, 8000, 0},

        {"nothing at all", {}, false},
        {"RIFF header only", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}, false},
        {"not WAVE",
         [] {
             Bytes b = Riff({Fmt(1, 1, 8000, 8), Chunk("data", Samples(4))});
             // Offset 8 is the first byte of the WAVE tag, right after RIFF and its size field.
             b[8] = 'A';
             return b;
         }(),
         false},
        {"no fmt chunk", Riff({Chunk("data", Samples(10))}), false},
        {"no data chunk", Riff({Fmt(1, 1, 8000, 8)}), false},
        {"fmt chunk too short", Riff({Chunk("fmt ", Samples(12)), Chunk("data", Samples(4))}),
         false},
        {"float samples", Riff({Fmt(3, 1, 8000, 32), Chunk("data", Samples(8))}), false},
        {"24-bit samples", Riff({Fmt(1, 1, 8000, 24), Chunk("data", Samples(9))}), false},
        {"three channels", Riff({Fmt(1, 3, 8000, 16), Chunk("data", Samples(12))}), false},
        {"zero channels", Riff({Fmt(1, 0, 8000, 16, 2), Chunk("data", Samples(12))}), false},
        {"sample rate 0", Riff({Fmt(1, 1, 0, 16), Chunk("data", Samples(12))}), false},
        {"block align disagrees", Riff({Fmt(1, 2, 8000, 16, 2), Chunk("data", Samples(12))}),
         false},
        {"extensible float", Riff({FmtExtensible(3, 2, 48000, 16), Chunk("data", data16)}), false},
        {"data runs past the end", Riff({Fmt(1, 1, 8000, 8), Chunk("data", Samples(10), 1000)}),
         false},
        {"data size 0xFFFFFFFF",
         Riff({Fmt(1, 1, 8000, 8), Chunk("data", Samples(10), 0xFFFFFFFFu)}), false},
        {"fmt size runs past the end",
         Riff({Chunk("fmt ", Samples(16), 0xFFFFFFF0u), Chunk("data", Samples(4))}), false},
    };
}

TEST(AudioWavReader, DecodesGoodFilesAndRefusesDamagedOnes) {
    for (const WavCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto pcm = platform::DecodeWav(c.file);
        ASSERT_EQ(pcm.has_value(), c.playable);
        if (!pcm)
            continue;
        EXPECT_EQ(pcm->channels, c.channels);
        EXPECT_EQ(pcm->bitsPerSample, c.bits);
        EXPECT_EQ(pcm->sampleRate, c.rate);
        EXPECT_EQ(pcm->FrameCount(), c.frames);
        // Decoded data holds whole frames only, so the bytes of a partial last frame must not be
        // kept.
        EXPECT_EQ(pcm->data.size(), c.frames * pcm->FrameSize());
    }
}

TEST(AudioWavReader, KeepsSampleValuesInOrder) {
    const Bytes data = {0x01, 0x80, 0xFF, 0x7F}; // -32767, 32767 little-endian
    auto pcm = platform::DecodeWav(Riff({Fmt(1, 1, 8000, 16), Chunk("data", data)}));
    ASSERT_TRUE(pcm);
    ASSERT_EQ(pcm->data.size(), 4u);
    std::int16_t first = 0, second = 0;
    std::memcpy(&first, pcm->data.data(), 2);
    std::memcpy(&second, pcm->data.data() + 2, 2);
    EXPECT_EQ(first, -32767);
    EXPECT_EQ(second, 32767);
}

// Every cut of a good file is either refused or decodes within the bytes it has; the sanitizer
// build turns any read past the end into a failure.
TEST(AudioWavReader, TruncatedAnywhereNeverReadsPastTheEnd) {
    // The file is 124 bytes: 12 of header, 16 for LIST with its pad byte, 24 for fmt and 72 for
    // data. Every shorter cut must be refused, including cuts inside the data chunk, whose
    // declared size then runs past the end.
    const Bytes whole =
        Riff({Chunk("LIST", Samples(7)), Fmt(1, 2, 11025, 16), Chunk("data", Samples(64))});
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        SCOPED_TRACE(size);
        // A copy of exactly `size` bytes, so reading past it is caught.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        auto pcm = platform::DecodeWav(cut);
        EXPECT_EQ(pcm.has_value(), size == whole.size());
    }
}

} // namespace
