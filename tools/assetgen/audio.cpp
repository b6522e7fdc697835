/*
 * Turns SoundBuffer samples into file bytes: either a 16-bit little-endian WAV written by hand, or
 * an Ogg Vorbis stream made through libvorbis and libogg. Also provides in-place shaping helpers
 * (peak normalisation, edge fades, RMS level) and a state-variable filter. Put16, Put32 and PutTag
 * build the RIFF header, and ToPcm clamps floats to int16. The Ogg encoder first puts the three
 * header packets on their own pages, then feeds audio in 4096-frame chunks until an end-of-stream
 * page appears.
 */
#include "tools/assetgen/audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

// Writes the low byte first (little-endian), as RIFF requires; bits above 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// Clamping first means 1.2 becomes 32767 instead of wrapping; -1.0 maps to -32767, so -32768 never
// occurs.
int16_t ToPcm(float v) {
    const double s = std::clamp(static_cast<double>(v), -1.0, 1.0);
    return static_cast<int16_t>(std::lround(s * 32767.0));
}

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

// Writes a 44-byte header. The RIFF size is the total minus its own 8 bytes, i.e. 36 + data. For
// 1000 mono samples that gives 2000 data bytes, a RIFF size of 2036, a byte rate of 88200 and a
// block align of 2.
std::vector<uint8_t> EncodeWav(const SoundBuffer& sound) {
    const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<uint32_t>(sound.channels));
    Put32(out, kSampleRate);
    Put32(out, static_cast<uint32_t>(kSampleRate * sound.channels * 2));
    Put16(out, static_cast<uint32_t>(sound.channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float v : sound.samples) {
        Put16(out, static_cast<uint16_t>(ToPcm(v)));
    }
    return out;
}

std::vector<uint8_t> EncodeOgg(const SoundBuffer& sound, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.channels, kSampleRate, quality) != 0) {
        throw std::runtime_error("vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Lattice Marquee");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4C4D5151); // fixed serial: identical output on every run

    std::vector<uint8_t> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(out, page);
    }

    const size_t frames = sound.Frames();
    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // Once every frame is consumed n becomes 0, and vorbis_analysis_wrote(0) tells the encoder
        // the input has ended. The loop then keeps draining blocks until the end-of-stream page is
        // produced.
        const size_t n = std::min(chunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int ch = 0; ch < sound.channels; ++ch) {
                    // The buffer is interleaved, so frame f of channel ch sits at f * channels +
                    // ch; the encoder wants one plane per channel.
                    buffer[ch][i] = sound.samples[(done + i) * sound.channels + ch];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (!eos && ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    eos = ogg_page_eos(&page) != 0;
                }
            }
        }
        // If the end has been signalled but pageout gave no end-of-stream page, the remaining
        // pages are flushed. eos is then forced true so the loop always stops.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&stream, &page) != 0) {
                AppendPage(out, page);
                eos = ogg_page_eos(&page) != 0;
            }
            eos = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// A silent buffer (max 0) is left alone rather than divided by zero. Otherwise, with peak 0.9 and
// a loudest sample of 0.45, every sample doubles.
void NormalizePeak(SoundBuffer& sound, double peak) {
    double max = 0;
    for (float v : sound.samples) {
        max = std::max(max, std::fabs(static_cast<double>(v)));
    }
    if (max <= 0) {
        return;
    }
    const double k = peak / max;
    for (float& v : sound.samples) {
        v = static_cast<float>(v * k);
    }
}

// Ramp lengths become frames: 10 ms at 44100 Hz is 441. On a sound shorter than both ramps, the
// fade-in and fade-out gains multiply together.
void FadeEdges(SoundBuffer& sound, double fadeInMs, double fadeOutMs) {
    const size_t frames = sound.Frames();
    const auto in = static_cast<size_t>(fadeInMs * kSampleRate / 1000.0);
    const auto outLen = static_cast<size_t>(fadeOutMs * kSampleRate / 1000.0);
    for (size_t i = 0; i < frames; ++i) {
        double g = 1.0;
        if (i < in) {
            g *= 0.5 - 0.5 * std::cos(M_PI * i / in);
        }
        // outLen > 0 guards the division. t runs from near 1 at the start of the ramp to 0 on the
        // last frame, so the gain ends at exactly 0.
        if (i + outLen >= frames && outLen > 0) {
            const double t = static_cast<double>(frames - 1 - i) / outLen;
            g *= 0.5 - 0.5 * std::cos(M_PI * std::clamp(t, 0.0, 1.0));
        }
        for (int ch = 0; ch < sound.channels; ++ch) {
            float& v = sound.samples[i * sound.channels + ch];
            v = static_cast<float>(v * g);
        }
    }
}

// max(1, size) keeps an empty buffer from dividing by zero, and the 1e-9 floor makes silence read
// -180 dB rather than minus infinity.
double RmsDb(const SoundBuffer& sound) {
    double sum = 0;
    for (float v : sound.samples) {
        sum += static_cast<double>(v) * v;
    }
    const double rms = std::sqrt(sum / std::max<size_t>(1, sound.samples.size()));
    return 20 * std::log10(std::max(rms, 1e-9));
}

// f = 2 sin(pi fc / fs). The cutoff is capped at fs / 6 = 7350 Hz, which caps f at exactly 1.0;
// 1000 Hz gives f ≈ 0.142. Damping is 1/q, and the 0.5 floor on q caps it at 2.
void Svf::Set(double cutoffHz, double q) {
    f_ = 2 * std::sin(M_PI * std::min(cutoffHz, kSampleRate / 6.0) / kSampleRate);
    q_ = 1.0 / std::max(q, 0.5);
}

// The update order matters: low uses the previous band, high uses the new low, and band uses the
// new high. Band() and High() report this step's values.
double Svf::Process(double in) {
    low_ += f_ * band_;
    high_ = in - low_ - q_ * band_;
    band_ += f_ * high_;
    return low_;
}

} // namespace assetgen
