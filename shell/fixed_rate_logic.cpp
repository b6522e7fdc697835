/*
 * Counts how many fixed-rate logic ticks are due each frame, and keeps the values shown on the
 * debug panel. TFixedRateLogic measures the milliseconds since the last Calc, caps them at
 * Threshold, can average them over a ring of recent frame times, and divides by MS, the length of
 * one tick. Create must size that ring before Calc stores into it, and Init restarts the clock.
 * TDebugVar times the span between its Start and Calc, and TFPSCounter counts frames per second.
 * All of them share TTrackingVar's current and maximum values and its padded text.
 */
#include "shell/fixed_rate_logic.h"

#include "platform/clock.h"
#include "platform/render.h"
#include "toolkit/globals.h"

#include <algorithm>
#include <cmath>

namespace {
// Pads with zeros up to width, so PadNumber(7, 3) gives "007"; longer numbers are left as they
// are.
std::string PadNumber(int value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) {
        s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    }
    return s;
}
} // namespace

void TTrackingVar::Init() {
    Current = 0;
    maximum = 0;
    displayLimit = 999;
    // 999 has three digits, so both numbers show as three-digit fields.
    displayLimitChars = static_cast<int>(std::to_string(displayLimit).size());
}

std::string TTrackingVar::GetDisplay() const {
    // A current value of 1 and a maximum of 4 give "Ticks   001/004".
    return Label + PadNumber(Current, displayLimitChars) + "/" +
           PadNumber(maximum, displayLimitChars);
}

void TTrackingVar::Display(int x, int y) const {
    platform::DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
}

void TFixedRateLogic::Create() {
    History.assign(static_cast<size_t>(HistorySizeMax), 0);
}

void TFixedRateLogic::CalcMS() {
    // The framerate is cut to a whole number first: 200 gives 5 ms per tick, and 50 (slow motion
    // at 0.25) gives 20.
    MS = 1000.0f / static_cast<float>(static_cast<int>(Framerate));
}

void TFixedRateLogic::Init() {
    CalcMS();
    LastTime = platform::MilliSecs();
    NumTicks = 0;
    // After Init, a clock that has wrapped still yields one tick.
    LastNumTicks = 1;
    SetDelta(1.0f);
    TTrackingVar::Init();
    // For the first FirstMax frames after Init, each frame's own time is used, and nothing goes
    // into the history.
    First = FirstMax;
}

void TFixedRateLogic::SetDelta(float f) {
    // Delta carries the multiplier; FullDelta keeps the plain value.
    Delta = f * DeltaMultiplier;
    FullDelta = f;
}

void TFixedRateLogic::SetDefaultFramerate(int n) {
    FramerateDefault = n;
    Framerate = static_cast<float>(n);
}

void TFixedRateLogic::HistoryClear() {
    // Only the slots in use are zeroed, then the ring restarts with one entry.
    for (int i = 0; i < HistorySize && i < static_cast<int>(History.size()); ++i) {
        History[static_cast<size_t>(i)] = 0;
    }
    HistorySize = 1;
    HistoryCounter = 0;
}

void TFixedRateLogic::Calc(bool fast, bool vsync) {
    // Fast mode leaves LastTime and the history untouched.
    if (fast) {
        NumTicks = 1;
        Current = static_cast<int>(NumTicks);
        return;
    }
    double now = platform::MilliSecs();
    if (now < LastTime) {
        NumTicks = LastNumTicks; // the timer wrapped: repeat the last count
    } else {
        // Capped at Threshold: a 300 ms stall counts as 50 ms, which is at most 10 ticks at 5 ms
        // each.
        TmpMS = std::min<double>(now - LastTime, Threshold);
        double average = TmpMS;
        if (First > 0) {
            --First;
        } else if (!History.empty()) {
            // HistoryCounter is the ring's write slot. HistorySize grows by one per frame up to
            // HistorySizeMax, so the sum covers only filled slots. For example, frames of 5, 5 and
            // 8 ms average to 6.
            History[static_cast<size_t>(HistoryCounter)] = static_cast<int>(TmpMS);
            double sum = 0;
            for (int i = 0; i < HistorySize; ++i) {
                sum += History[static_cast<size_t>(i)];
            }
            average = sum / HistorySize;
            ++HistoryCounter;
            if (HistorySize < HistorySizeMax) {
                ++HistorySize;
            }
            if (HistoryCounter >= HistorySize) {
                HistoryCounter = 0;
            }
        }
        if (JitterCorrection) {
            // Under vsync, a frame more than 1 ms away from the average counts as a real change of
            // speed and is used directly. At an average of 5 ms, a 16.7 ms frame gives 3.34 ticks.
            if (IgnoreHistoryOnSpeedChange && vsync &&
                (TmpMS < average - 1 || TmpMS > average + 1)) {
                average = TmpMS;
            }
            // NumTicks stays fractional here. Current and maximum keep only its whole part.
            NumTicks = average / MS;
        } else {
            NumTicks = TmpMS / MS;
        }
    }
    LastTime = now;
    LastNumTicks = NumTicks;
    if (NumTicks > maximum) {
        maximum = static_cast<int>(NumTicks);
    }
    Current = static_cast<int>(NumTicks);
}

void TDebugVar::Start() {
    // Start stores the start time in Current, and Calc then replaces it with the time elapsed.
    Current = platform::MilliSecs();
}

void TDebugVar::Calc() {
    Current = platform::MilliSecs() - Current;
    // The maximum is never shown above displayLimit.
    maximum = std::min(std::max(maximum, Current), displayLimit);
}

void TFPSCounter::Init() {
    counter = 0;
    time = platform::MilliSecs();
    framerate = 0;
    minimum = 999;
    TTrackingVar::Init();
}

void TFPSCounter::Calc() {
    ++counter;
    int now = platform::MilliSecs();
    // The rate is read about once a second. In between, Current keeps the last rate while counter
    // keeps counting.
    if (now - time > 1001) {
        framerate = counter;
        counter = 0;
        time = now;
        maximum = std::max(maximum, framerate);
        minimum = std::min(minimum, framerate);
        Current = framerate;
    }
}
