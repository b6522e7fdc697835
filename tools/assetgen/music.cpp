/*
 * Synthesises a looping stereo background piece of 40 bars at 80 beats per minute, 120 seconds
 * long, into a SoundBuffer. MakeMusic writes pad chords, a mallet arpeggio and bass with soft
 * percussion into three LoopMix buffers whose writes wrap past the end, so notes still ringing at
 * the last bar land at the start and the loop joins. The arpeggio then passes through a ping-pong
 * echo into the final mix, pads and rhythm are added, and a reverb runs over the whole; echo and
 * reverb each go around the loop twice so their tails wrap too. The result is interleaved, brought
 * to a set RMS level, softly limited and faded at both ends.
 */
#include "tools/assetgen/music.h"

#include "tools/assetgen/rng.h"

#include <array>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

constexpr double kBpm = 80.0;
// One beat is 0.75 s and one bar 3 s, so the 40 bars last 120 s.
constexpr double kBeat = 60.0 / kBpm;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 40;

double MidiHz(double note) {
    // MIDI note 69 is 440 Hz and each semitone multiplies by 2^(1/12): note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A stereo buffer whose end joins its start: writes past the end land at the beginning.
class LoopMix {
public:
    explicit LoopMix(size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}
    size_t Frames() const { return left_.size(); }
    void Add(size_t i, double l, double r) {
        // Subtracts the length as many times as needed, so a write several loops past the end
        // still folds in: with 100 frames, index 250 lands on 50.
        while (i >= left_.size()) {
            i -= left_.size();
        }
        left_[i] += static_cast<float>(l);
        right_[i] += static_cast<float>(r);
    }
    std::vector<float>& Left() { return left_; }
    std::vector<float>& Right() { return right_; }

private:
    std::vector<float> left_, right_;
};

size_t ToFrame(double seconds) {
    // Truncates to a whole frame.
    return static_cast<size_t>(seconds * kSampleRate);
}

struct Chord {
    std::array<int, 4> pad;
    int bass;
};

// Two bars per chord.
const std::array<Chord, 4> kVerse = {{{{54, 57, 61, 64}, 50},    // Dmaj9
                                      {{50, 54, 57, 61}, 47},    // Bm9
                                      {{50, 54, 57, 59}, 43},    // G6/9
                                      {{50, 52, 57, 59}, 45}}};  // Asus
const std::array<Chord, 4> kBridge = {{{{50, 54, 55, 59}, 40},   // Em9
                                       {{49, 52, 57, 61}, 42},   // F#m7
                                       {{50, 54, 57, 59}, 43},   // G6/9
                                       {{50, 52, 55, 57}, 45}}}; // A7sus

const Chord& ChordAt(int bar) {
    // The chord changes every two bars; sections 2 and 4 (bars 16–23 and 32–39) use the bridge.
    // Bar 19 gives section 2, index (19 % 8) / 2 = 1, so kBridge[1].
    const int section = bar / 8; // five sections of eight bars
    const int index = (bar % 8) / 2;
    const bool bridge = section == 2 || section == 4;
    return bridge ? kBridge[index] : kVerse[index];
}

// Warm pad: detuned saws through a gently moving low-pass, slow attack and release.
void Pad(LoopMix& mix, double start, double length, int note, double gain, uint64_t seed) {
    Rng rng(seed);
    const double attack = 1.4, release = 2.2;
    const size_t first = ToFrame(start);
    // Renders past the note's length by the release time so the tail decays inside the buffer.
    const size_t count = ToFrame(length + release);
    const double f = MidiHz(note);
    const double detune[3] = {-0.0045, 0.0, 0.0052};
    double phase[3] = {rng.Uniform(), rng.Uniform(), rng.Uniform()};
    Svf filterL, filterR;
    for (size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        double env = std::min(1.0, t / attack);
        // Smoothstep on the linear attack: 0.5 stays 0.5, 0.25 becomes 0.156, so the pad swells in
        // without a kink.
        env = env * env * (3 - 2 * env);
        if (t > length) {
            // Time constant release / 3.5 ≈ 0.63 s, so by the end of the 2.2 s release the level
            // is about e^-3.5 ≈ 0.03.
            env *= std::exp(-(t - length) / (release / 3.5));
        }
        double l = 0, r = 0;
        // Three saws detuned by -0.45 %, 0 and +0.52 %; the left leans on the flat voice and the
        // right on the sharp one, with the centre voice at 0.7 in both, which widens the stereo
        // image.
        for (int v = 0; v < 3; ++v) {
            phase[v] += f * (1.0 + detune[v]) / kSampleRate;
            phase[v] -= std::floor(phase[v]);
            const double saw = 2 * phase[v] - 1;
            l += saw * (v == 0 ? 1.0 : (v == 1 ? 0.7 : 0.4));
            r += saw * (v == 2 ? 1.0 : (v == 1 ? 0.7 : 0.4));
        }
        // The filter is retuned every 32 frames. The setting sweeps between 700 and 1150 on a
        // 23-second sine of absolute time (start + t), so each new pad continues the same sweep
        // where the previous one was.
        if (k % 32 == 0) {
            const double cutoff = 700 + 450 * (0.5 + 0.5 * std::sin((start + t) * 2 * M_PI / 23.0));
            filterL.Set(cutoff, 0.8);
            filterR.Set(cutoff * 1.03, 0.8);
        }
        l = filterL.Process(l);
        r = filterR.Process(r);
        mix.Add(first + k, l * env * gain, r * env * gain);
    }
}

// Soft mallet: a sine with a touch of its octave and twelfth, quick attack, gentle decay.
// Sines and decays run as recurrences, since there are hundreds of notes.
void Mallet(LoopMix& mix, double start, int note, double gain, double pan) {
    // w is the note's phase step in radians per sample.
    const double w = 2 * M_PI * MidiHz(note) / kSampleRate;
    const size_t first = ToFrame(start);
    const size_t count = ToFrame(1.6);
    // Equal-power pan: -1 gives left 1 and right 0, 0 gives √0.5 to each, and the squares always
    // sum to 1.
    const double l = std::sqrt(0.5 * (1 - pan)), r = std::sqrt(0.5 * (1 + pan));
    // s[n] = 2 cos(w) s[n-1] - s[n-2] gives sin(n w) for each partial.
    double c1 = 2 * std::cos(w), c2 = 2 * std::cos(2 * w), c3 = 2 * std::cos(3 * w);
    // Seeding the previous value with sin(-k w) makes the first output sin(0) = 0 and the next
    // sin(w), so each partial starts at zero phase.
    double a1 = 0, b1 = -std::sin(w), a2 = 0, b2 = -std::sin(2 * w), a3 = 0, b3 = -std::sin(3 * w);
    // Per-sample decay factors with time constants of 0.42, 0.12 and 0.05 s, so the upper partials
    // die away first.
    const double d0 = std::exp(-1.0 / (0.42 * kSampleRate));
    const double d2 = std::exp(-1.0 / (0.12 * kSampleRate));
    const double d3 = std::exp(-1.0 / (0.05 * kSampleRate));
    double e0 = gain, e2 = gain * 0.22, e3 = gain * 0.08;
    // A 4 ms linear rise keeps the onset from clicking.
    const double attack = 0.004 * kSampleRate;
    for (size_t k = 0; k < count; ++k) {
        const double s1 = a1, s2 = a2, s3 = a3;
        const double n1 = c1 * a1 - b1, n2 = c2 * a2 - b2, n3 = c3 * a3 - b3;
        b1 = a1;
        a1 = n1;
        b2 = a2;
        a2 = n2;
        b3 = a3;
        a3 = n3;
        const double rise = k < attack ? k / attack : 1.0;
        const double v = rise * (e0 * s1 + e2 * s2 + e3 * s3);
        e0 *= d0;
        e2 *= d2;
        e3 *= d3;
        mix.Add(first + k, v * l, v * r);
    }
}

void Bass(LoopMix& mix, double start, double length, int note, double gain) {
    const double f = MidiHz(note);
    const size_t first = ToFrame(start);
    const size_t count = ToFrame(length + 0.3);
    double phase = 0;
    for (size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        // 20 ms rise, then a level settling from 1.0 toward 0.6 with a 0.25 s time constant; after
        // the note's length an 80 ms decay runs through the 0.3 s tail.
        double env = std::min(1.0, t / 0.02) * (0.6 + 0.4 * std::exp(-t / 0.25));
        if (t > length) {
            env *= std::exp(-(t - length) / 0.08);
        }
        phase += 2 * M_PI * f / kSampleRate;
        // Adds the second harmonic at 0.18 to the fundamental.
        const double v = gain * env * (std::sin(phase) + 0.18 * std::sin(2 * phase));
        mix.Add(first + k, v, v);
    }
}

void Kick(LoopMix& mix, double start, double gain) {
    const size_t first = ToFrame(start);
    double phase = 0;
    for (size_t k = 0; k < ToFrame(0.35); ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        // Pitch glides from 108 Hz down toward 48 Hz with a 30 ms time constant, under a 3 ms rise
        // and 0.11 s decay over 0.35 s.
        const double f = 48 + 60 * std::exp(-t / 0.03);
        phase += 2 * M_PI * f / kSampleRate;
        const double v = gain * std::min(1.0, t / 0.003) * std::exp(-t / 0.11) * std::sin(phase);
        mix.Add(first + k, v, v);
    }
}

void Noise(LoopMix& mix, Rng& rng, double start, double gain, double decay, double cutoff,
           double pan, bool band) {
    Svf filter;
    // band selects the band output with a 2.5 setting, otherwise the high output with 0.7.
    filter.Set(cutoff, band ? 2.5 : 0.7);
    const size_t first = ToFrame(start);
    const double l = std::sqrt(0.5 * (1 - pan)), r = std::sqrt(0.5 * (1 + pan));
    // Runs for eight decay constants, by which point the envelope is e^-8 ≈ 0.0003. The Rng is
    // shared across hits, so each hit gets different noise.
    for (size_t k = 0; k < ToFrame(decay * 8); ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        filter.Process(rng.Signed());
        const double v = gain * env * (band ? filter.Band() : filter.High());
        mix.Add(first + k, v * l, v * r);
    }
}

// Ping-pong echo on the arpeggio, run around the loop twice so its tail joins the start.
void PingPong(LoopMix& dry, LoopMix& out, double delaySeconds, double feedback, double wet) {
    const size_t n = dry.Frames();
    const size_t d = ToFrame(delaySeconds);
    // Two delay lines of d frames; kBeat * 0.75 gives 0.5625 s.
    std::vector<float> bufL(d, 0.0f), bufR(d, 0.0f);
    size_t pos = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const double inL = dry.Left()[i], inR = dry.Right()[i];
            const double echoL = bufL[pos], echoR = bufR[pos];
            // Each line takes the opposite channel's input and echo, so repeats alternate sides;
            // input enters at half level and the echo is fed back at feedback.
            bufL[pos] = static_cast<float>(inR * 0.5 + echoR * feedback);
            bufR[pos] = static_cast<float>(inL * 0.5 + echoL * feedback);
            pos = pos + 1 == d ? 0 : pos + 1;
            // The first pass only fills the delay lines with the loop's end, so on the second pass
            // the start already hears echoes of the end.
            if (pass == 1) {
                out.Add(i, inL + echoL * wet, inR + echoR * wet);
            }
        }
    }
}

// A small Schroeder reverb (combs into all-passes), also run twice around the loop.
class Reverb {
public:
    explicit Reverb(int spread) {
        // Delay lengths in frames; the spread is added to every line, so the right reverb (spread
        // 23) drifts apart from the left one.
        const int combs[4] = {1557, 1617, 1491, 1422};
        const int passes[2] = {556, 441};
        for (int c : combs) {
            comb_.push_back(Line(static_cast<size_t>(c + spread)));
        }
        for (int a : passes) {
            allpass_.push_back(Line(static_cast<size_t>(a + spread)));
        }
    }
    double Process(double in) {
        double sum = 0;
        for (Line& c : comb_) {
            const double y = c.data[c.pos];
            // A one-pole low-pass inside each comb's feedback, fed back at 0.83, so high
            // frequencies fade faster in the tail.
            c.filter = y * 0.75 + c.filter * 0.25; // damping
            c.data[c.pos] = static_cast<float>(in + c.filter * 0.83);
            c.pos = c.pos + 1 == c.data.size() ? 0 : c.pos + 1;
            sum += y;
        }
        double out = sum * 0.25;
        for (Line& a : allpass_) {
            const double buffered = a.data[a.pos];
            a.data[a.pos] = static_cast<float>(out + buffered * 0.5);
            a.pos = a.pos + 1 == a.data.size() ? 0 : a.pos + 1;
            // All-pass step: the buffered value minus the input goes out, while input plus half
            // the buffered value is stored.
            out = buffered - out;
        }
        return out;
    }

private:
    struct Line {
        explicit Line(size_t n) : data(n, 0.0f) {}
        std::vector<float> data;
        size_t pos = 0;
        double filter = 0;
    };
    std::vector<Line> comb_, allpass_;
};

void AddReverb(LoopMix& mix, double wet) {
    Reverb left(0), right(23);
    const size_t n = mix.Frames();
    std::vector<float> outL(n), outR(n);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // Both reverbs hear the same mono sum. Results go to separate buffers so the reverb
            // input stays the dry mix, and the second pass overwrites the first pass's priming
            // output.
            const double in = (mix.Left()[i] + mix.Right()[i]) * 0.5;
            outL[i] = static_cast<float>(left.Process(in));
            outR[i] = static_cast<float>(right.Process(in));
        }
    }
    for (size_t i = 0; i < n; ++i) {
        mix.Left()[i] += static_cast<float>(outL[i] * wet);
        mix.Right()[i] += static_cast<float>(outR[i] * wet);
    }
}

// Gentle saturation so the rare peak is rounded, never clipped.
double SoftLimit(double v) {
    const double knee = 0.7;
    const double a = std::fabs(v);
    if (a <= knee) {
        return v;
    }
    // Above the 0.7 knee the excess is bent by tanh toward 1: v=1.0 gives over=1 and 0.7 + 0.3 ×
    // 0.762 ≈ 0.929.
    const double over = (a - knee) / (1 - knee);
    const double shaped = knee + (1 - knee) * std::tanh(over);
    return v < 0 ? -shaped : shaped;
}

} // namespace

SoundBuffer MakeMusic() {
    const size_t frames = ToFrame(kBars * kBar);
    LoopMix pads(frames), arp(frames), rhythm(frames);
    Rng rng(4242);

    // One pad per chord tone every two bars, each lasting two bars plus release so it overlaps the
    // next chord. The seed 500 + bar * 4 + i differs for every note.
    for (int bar = 0; bar < kBars; bar += 2) {
        const Chord& chord = ChordAt(bar);
        const double start = bar * kBar;
        for (int i = 0; i < 4; ++i) {
            Pad(pads, start, 2 * kBar, chord.pad[i], 0.055, 500 + bar * 4 + i);
        }
    }

    // Arpeggio over the chord tones an octave up; it rests in the intro and the last bars thin out.
    const int pattern[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        if (bar < 2) {
            continue;
        }
        const Chord& chord = ChordAt(bar);
        for (int step = 0; step < 8; ++step) {
            // Sparse bars 2–3, 16–17 and 36–39 play only the even steps, so quarter notes instead
            // of eighths.
            const bool sparse = bar < 4 || bar >= 36 || (bar >= 16 && bar < 18);
            if (sparse && step % 2 == 1) {
                continue;
            }
            int note = chord.pad[pattern[step]] + 12;
            // On the last step of bars 3, 7, 11 … the note rises 7 more semitones.
            if (step == 7 && bar % 4 == 3) {
                note += 12 - 5; // a small lift at the end of every fourth bar
            }
            // Eighth notes, with off-beats 12 ms late and panned right while on-beats pan left.
            const double t = bar * kBar + step * kBeat / 2 + (step % 2 ? 0.012 : 0.0);
            const double accent = step % 4 == 0 ? 1.0 : 0.72;
            // Steps 0 and 4 get full accent, the others 0.72, each scaled by a random 0.85–1.0.
            const double gain = 0.085 * accent * rng.Range(0.85, 1.0);
            Mallet(arp, t, note, gain, (step % 2 ? 0.25 : -0.25));
        }
    }

    // Bass and soft percussion through the middle of the piece.
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = ChordAt(bar);
        const double b0 = bar * kBar;
        if (bar >= 4) {
            // Bass an octave below the chord's bass on beat 1 and again on beat 3, where odd bars
            // move it up 7 semitones.
            Bass(rhythm, b0, kBeat * 1.9, chord.bass - 12, 0.16);
            Bass(rhythm, b0 + 2 * kBeat, kBeat * 1.4, chord.bass - 12 + (bar % 2 ? 7 : 0), 0.12);
        }
        // Drums play in bars 6–35 except 16–17.
        const bool drums = bar >= 6 && bar < 36 && !(bar >= 16 && bar < 18);
        if (!drums) {
            continue;
        }
        Kick(rhythm, b0, 0.30);
        // A softer second kick half a beat after beat 3.
        Kick(rhythm, b0 + 2.5 * kBeat, 0.16);
        for (int step = 0; step < 8; ++step) {
            const double t = b0 + step * kBeat / 2 + (step % 2 ? 0.03 : 0.0);
            // Eighth-note high-passed ticks with off-beats 30 ms late; the band-passed hits below
            // fall on zero-based beats 1 and 3.
            Noise(rhythm, rng, t, step % 2 ? 0.035 : 0.05, 0.03, 7000, 0.35, false);
        }
        for (int beat : {1, 3}) {
            Noise(rhythm, rng, b0 + beat * kBeat, 0.11, 0.05, 1800, -0.2, true);
        }
    }

    LoopMix mix(frames);
    // The mix starts empty, so PingPong's output is the dry arpeggio plus its echoes.
    PingPong(arp, mix, kBeat * 0.75, 0.38, 0.55);
    for (size_t i = 0; i < frames; ++i) {
        mix.Add(i, pads.Left()[i] + rhythm.Left()[i], pads.Right()[i] + rhythm.Right()[i]);
    }
    AddReverb(mix, 0.28);

    SoundBuffer out;
    out.channels = 2;
    out.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out.samples[i * 2] = mix.Left()[i];
        out.samples[i * 2 + 1] = mix.Right()[i];
    }
    // Bring the piece to a calm, even level (about -17.5 dB RMS), then round off the peaks.
    const double gain = std::pow(10.0, (-17.5 - RmsDb(out)) / 20.0);
    for (float& v : out.samples) {
        v = static_cast<float>(SoftLimit(v * gain) * 0.89);
    }
    // A few milliseconds of ramp at both ends: no click when playback starts or stops.
    FadeEdges(out, 6, 6);
    return out;
}

} // namespace assetgen
