/*
 * Decodes Ogg Vorbis held in memory through libvorbisfile's callback interface: MemoryReader plays
 * the part of a file, and ReadMemory, SeekMemory and TellMemory are the callbacks vorbisfile calls
 * on it. VorbisFile opens a decoder over a reader and clears it when destroyed. DecodeOggVorbis
 * reads everything into one PcmSound in a single loop, while OggVorbisStream keeps the reader and
 * decoder together in State and hands out pieces through Read, with Rewind seeking back to the
 * start. Both paths accept only one or two channels and stop at a chained section whose channels
 * or rate differ from the first.
 */
#include "platform/ogg.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Decoded sound larger than this is refused rather than eating all memory (about 45 minutes of
// 48 kHz stereo).
constexpr std::size_t MaxDecodedBytes = std::size_t(512) << 20;

// pos is the next byte to hand out and stays within 0..bytes.size(): SeekMemory refuses targets
// past the end and ReadMemory advances only by what it copied.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Copies whole items only, as fread does. Example: size 4, count 10, 9 bytes left gives items =
// min(10, 2) = 2, copying 8 bytes and leaving 1 unread; at the end it returns 0, which vorbisfile
// reads as end of data.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0)
        return 0;
    // Cannot underflow, since pos never passes the end.
    const std::size_t left = reader->bytes.size() - reader->pos;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(out, reader->bytes.data() + reader->pos, items * size);
    reader->pos += items * size;
    return items;
}

// Returns 0 on success and -1 for an unknown whence or a target outside 0..size; seeking exactly
// to the end is allowed.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(reader->pos);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size)
        return -1;
    reader->pos = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->pos);
}

// Owns an open OggVorbis_File.
class VorbisFile {
public:
    // The one-argument form opens fully (ov_open_callbacks), ready for ov_read.
    explicit VorbisFile(MemoryReader& reader) : VorbisFile(reader, false) {}
    // ov_clear runs only after an open call returned 0.
    ~VorbisFile() {
        if (open_)
            ov_clear(&file_);
    }
    // Copies are refused: two owners would both call ov_clear on one decoder state.
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // Only the headers are read (ov_test_callbacks); enough to know the format.
    VorbisFile(MemoryReader& reader, bool headersOnly) {
        // No close callback: the reader owns nothing, the bytes belong to the caller.
        const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
        open_ = headersOnly ? ov_test_callbacks(&reader, &file_, nullptr, 0, callbacks) == 0
                            : ov_open_callbacks(&reader, &file_, nullptr, 0, callbacks) == 0;
    }

    bool Open() const { return open_; }
    OggVorbis_File* Get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
};

// Refuses a null info, anything but one or two channels, and rates outside 1..384000, which also
// keeps the rate within int.
bool FormatWePlay(const vorbis_info* info) {
    return info && (info->channels == 1 || info->channels == 2) && info->rate > 0 &&
           info->rate <= 384000;
}

// Compares a chained section's format with the one recorded from the first section.
bool SameFormat(const vorbis_info* info, const PcmSound& pcm) {
    return info && info->channels == pcm.channels && info->rate == pcm.sampleRate;
}

} // namespace

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

// headersOnly makes this ov_test_callbacks, which stops after the headers.
bool OggVorbisHeadersOk(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeOgg(bytes))
        return false;
    MemoryReader reader{bytes, 0};
    VorbisFile vorbis(reader, true);
    return vorbis.Open() && FormatWePlay(ov_info(vorbis.Get(), -1));
}

std::optional<PcmSound> DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeOgg(bytes))
        return std::nullopt;
    MemoryReader reader{bytes, 0};
    VorbisFile vorbis(reader);
    if (!vorbis.Open())
        return std::nullopt;

    const vorbis_info* info = ov_info(vorbis.Get(), -1);
    if (!FormatWePlay(info))
        return std::nullopt;
    PcmSound pcm;
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    pcm.bitsPerSample = 16;

    // ov_pcm_total counts frames over all sections and is negative when it cannot say. Reserving
    // only a positive total within the cap keeps a forged header from reserving gigabytes; one
    // minute of 48 kHz stereo is 2,880,000 frames × 4 = 11,520,000 bytes.
    const ogg_int64_t expected = ov_pcm_total(vorbis.Get(), -1);
    if (expected > 0 && std::uint64_t(expected) * pcm.FrameSize() <= MaxDecodedBytes)
        pcm.data.reserve(static_cast<std::size_t>(expected) * pcm.FrameSize());

    // The endianness flag follows the machine, so samples come out in native order.
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    char chunk[16384];
    int section = 0;
    int lastSection = -1;
    int holes = 0;
    for (;;) {
        // 2 asks for 16-bit words, 1 for signed samples; section receives the index of the chained
        // section the data came from.
        const long got = ov_read(vorbis.Get(), chunk, sizeof chunk, bigEndian, 2, 1, &section);
        if (got == 0)
            break;
        // Holes 1 to 9999 are skipped; the 10000th fails the test and falls through to the error
        // return below.
        if (got == OV_HOLE && ++holes < 10000)
            continue; // a gap in the data: vorbisfile resumes after it
        if (got < 0)
            return std::nullopt;
        // lastSection starts at -1, so the first read always checks the format.
        if (section != lastSection) {
            if (!SameFormat(ov_info(vorbis.Get(), section), pcm))
                return std::nullopt;
            lastSection = section;
        }
        // Checked before appending, so the buffer never grows past the cap.
        if (pcm.data.size() + std::size_t(got) > MaxDecodedBytes)
            return std::nullopt;
        pcm.data.insert(pcm.data.end(), chunk, chunk + got);
    }
    pcm.data.resize(pcm.FrameCount() * pcm.FrameSize());
    return pcm;
}

// The reader and the decoder reading from it, kept together at a fixed address: vorbisfile keeps
// a pointer to the reader.
struct OggVorbisStream::State {
    // Declared before reader and vorbis: members are built in this order, and reader's span points
    // into the vector this pointer keeps alive.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    MemoryReader reader;
    VorbisFile vorbis;
    // Carried between ReadSome calls; only Rewind resets holes.
    int lastSection = -1;
    int holes = 0;

    explicit State(std::shared_ptr<const std::vector<std::uint8_t>> encoded)
        : bytes(std::move(encoded)), reader{*bytes, 0}, vorbis(reader) {}
};

std::unique_ptr<OggVorbisStream>
OggVorbisStream::Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    if (!bytes || !LooksLikeOgg(*bytes))
        return nullptr;
    // State lives on the heap so the reader's address, which vorbisfile keeps, stays put when the
    // unique_ptr moves.
    auto state = std::make_unique<State>(std::move(bytes));
    if (!state->vorbis.Open() || !FormatWePlay(ov_info(state->vorbis.Get(), -1)))
        return nullptr;
    // Plain new because the constructor is private, out of make_unique's reach.
    return std::unique_ptr<OggVorbisStream>(new OggVorbisStream(std::move(state)));
}

OggVorbisStream::OggVorbisStream(std::unique_ptr<State> state) : state_(std::move(state)) {
    // Open checked FormatWePlay before constructing, so info is not null here.
    const vorbis_info* info = ov_info(state_->vorbis.Get(), -1);
    channels_ = info->channels;
    sampleRate_ = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(state_->vorbis.Get(), -1);
    declaredFrames_ = total > 0 ? static_cast<std::size_t>(total) : 0;
}

OggVorbisStream::~OggVorbisStream() = default;

// One call into the decoder: bytes decoded, 0 at the end (or at damage it cannot step over).
long OggVorbisStream::ReadSome(std::uint8_t* out, std::size_t size) {
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    // At most 65536 bytes per call, so the length fits ov_read's int parameter.
    const int wanted = static_cast<int>(std::min<std::size_t>(size, 1 << 16));
    for (;;) {
        int section = 0;
        const long got = ov_read(state_->vorbis.Get(), reinterpret_cast<char*>(out), wanted,
                                 bigEndian, 2, 1, &section);
        if (got == OV_HOLE && ++state_->holes < 10000)
            continue; // a gap in the data: vorbisfile resumes after it
        // End of data, a decode error and the 10000th hole all end the stream alike.
        if (got <= 0)
            return 0;
        if (section != state_->lastSection) {
            const vorbis_info* info = ov_info(state_->vorbis.Get(), section);
            if (!info || info->channels != channels_ || info->rate != sampleRate_)
                return 0;
            state_->lastSection = section;
        }
        return got;
    }
}

std::size_t OggVorbisStream::Read(std::span<std::uint8_t> out) {
    // Two bytes per channel: a stereo frame is 4 bytes.
    const std::size_t frameSize = static_cast<std::size_t>(channels_) * 2;
    // Rounded down to whole frames: 10 bytes of stereo room gives 8.
    const std::size_t room = out.size() / frameSize * frameSize;
    std::size_t filled = 0;
    // ended_ stays set until a successful Rewind, so later calls return 0 without decoding.
    while (!ended_ && filled < room) {
        const long got = ReadSome(out.data() + filled, room - filled);
        if (got <= 0)
            ended_ = true;
        else
            filled += static_cast<std::size_t>(got);
    }
    // Drops a trailing partial frame: 7 bytes filled in stereo returns 4.
    return filled / frameSize * frameSize;
}

bool OggVorbisStream::Rewind() {
    // On failure nothing changes, so an ended stream stays ended.
    if (ov_pcm_seek(state_->vorbis.Get(), 0) != 0)
        return false;
    ended_ = false;
    // A rewound stream gets a fresh allowance of holes.
    state_->holes = 0;
    return true;
}

} // namespace platform
