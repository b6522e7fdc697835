/*
 * Decodes a RIFF WAVE file into a PcmSound. After the header check, DecodeWav walks the chunks
 * until it has both a "fmt " and a "data" chunk, and refuses any chunk that runs past the given
 * bytes. ParseFormat reads the format fields and, for the extensible tag, takes the real tag from
 * the subtype. Playable then limits the result to PCM that is mono or stereo, 8 or 16 bits, at a
 * bounded rate. Only whole frames are copied, and 16-bit samples are byte-swapped on big-endian
 * hosts.
 */
#include "platform/wav.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr int MaxSampleRate = 384000;

// The tail shared by every KSDATAFORMAT_SUBTYPE GUID; the first two bytes carry the format tag.
constexpr std::array<std::uint8_t, 14> SubtypeGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian reads with no bounds check: callers must make sure at + 1 (or at + 3) is inside b.
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool IdIs(std::span<const std::uint8_t> b, std::size_t at, const char* id) {
    return std::memcmp(b.data() + at, id, 4) == 0;
}

struct WavFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// The byte rate at offset 8 is not read; only the block alignment checked in Playable matters.
std::optional<WavFormat> ParseFormat(std::span<const std::uint8_t> body) {
    if (body.size() < 16)
        return std::nullopt;
    WavFormat f;
    f.tag = ReadU16(body, 0);
    f.channels = ReadU16(body, 2);
    f.sampleRate = ReadU32(body, 4);
    f.blockAlign = ReadU16(body, 12);
    f.bitsPerSample = ReadU16(body, 14);
    if (f.tag == FormatExtensible) {
        // cbSize(2) validBits(2) channelMask(4) then the 16-byte subtype GUID at offset 24.
        if (body.size() < 40)
            return std::nullopt;
        // Compares bytes 26 to 39 with the fixed tail; the two bytes before it, at 24, become the
        // tag.
        if (!std::equal(SubtypeGuidTail.begin(), SubtypeGuidTail.end(), body.begin() + 26))
            return std::nullopt;
        f.tag = ReadU16(body, 24);
    }
    return f;
}

bool Playable(const WavFormat& f) {
    if (f.tag != FormatPcm)
        return false;
    if (f.channels != 1 && f.channels != 2)
        return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return false;
    if (f.sampleRate == 0 || f.sampleRate > MaxSampleRate)
        return false;
    // The block must be exactly one frame. Stereo 16-bit needs 2 * 16 / 8 = 4 bytes.
    return f.blockAlign == f.channels * f.bitsPerSample / 8;
}

} // namespace

bool LooksLikeWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && IdIs(bytes, 0, "RIFF") && IdIs(bytes, 8, "WAVE");
}

std::optional<PcmSound> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeWav(bytes))
        return std::nullopt;

    std::optional<WavFormat> format;
    std::span<const std::uint8_t> samples;
    bool haveData = false;

    // Walk the chunks. The RIFF size field is often wrong in the wild, so the real end of the
    // bytes bounds the walk instead.
    std::size_t pos = 12;
    // Stops as soon as both chunks are found, so chunks after them are never read. An earlier
    // repeated "fmt " chunk is replaced by the later one.
    while (pos + 8 <= bytes.size() && !(format && haveData)) {
        // Held in 64 bits and compared against the bytes left instead of added to body, so a huge
        // length cannot wrap around.
        const std::uint64_t length = ReadU32(bytes, pos + 4);
        const std::size_t body = pos + 8;
        if (length > bytes.size() - body)
            return std::nullopt; // a chunk that runs past the end: truncated or damaged
        auto chunk = bytes.subspan(body, static_cast<std::size_t>(length));
        if (IdIs(bytes, pos, "fmt ")) {
            format = ParseFormat(chunk);
            if (!format)
                return std::nullopt;
        } else if (IdIs(bytes, pos, "data")) {
            samples = chunk;
            haveData = true;
        }
        // An odd length skips one pad byte. pos may then pass the end, and the loop condition ends
        // the walk.
        pos = body + static_cast<std::size_t>(length) + (length & 1); // chunks are word aligned
    }
    if (!format || !haveData || !Playable(*format))
        return std::nullopt;

    PcmSound pcm;
    pcm.channels = format->channels;
    pcm.sampleRate = static_cast<int>(format->sampleRate);
    pcm.bitsPerSample = format->bitsPerSample;
    // A trailing partial frame is dropped. With 4-byte frames, 10 data bytes keep 8.
    const std::size_t whole = samples.size() / pcm.FrameSize() * pcm.FrameSize();
    pcm.data.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(whole));
    // PCM in WAV is little-endian, so 16-bit samples are swapped to native order on big-endian
    // hosts.
    if (pcm.bitsPerSample == 16 && std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i + 1 < pcm.data.size(); i += 2)
            std::swap(pcm.data[i], pcm.data[i + 1]);
    }
    return pcm;
}

} // namespace platform
