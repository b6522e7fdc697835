/*
 * Tells time from one of two sources, chosen by file-level flags: real steady time since the
 * program started, or a virtual counter that moves only through AdvanceVirtualClock and
 * NotifyFlip.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
bool virtualClock = false;
int64_t virtualNow = 0;
const auto realStart = std::chrono::steady_clock::now();
} // namespace

int32_t MilliSecs() {
    if (virtualClock) {
        return static_cast<int32_t>(virtualNow);
    }
    auto elapsed = std::chrono::steady_clock::now() - realStart;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    // Real time starts at 1000, so the first reading is about 1000 rather than 0. Passing through
    // uint32_t makes the result wrap modulo 2^32.
    return static_cast<int32_t>(static_cast<uint32_t>(ms + 1000));
}

void Delay(int ms) {
    if (!virtualClock && ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void UseVirtualClock(int32_t start) {
    virtualClock = true;
    virtualNow = start;
}

bool VirtualClockActive() {
    return virtualClock;
}

void AdvanceVirtualClock(int32_t ms) {
    virtualNow += ms;
}

void NotifyFlip() {
    if (virtualClock) {
        virtualNow += 16;
    }
}

} // namespace platform
