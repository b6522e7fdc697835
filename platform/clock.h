#pragma once
// The millisecond clock. Normally real (monotonic); script runs switch it to a virtual clock that
// only moves when the harness advances it, so runs are fast and repeatable.

#include <cstdint>

namespace platform {

int32_t MilliSecs(); // milliseconds since the clock started (wraps like an int32)
void Delay(int ms);  // sleep; does nothing on the virtual clock
void UseVirtualClock(int32_t start);
bool VirtualClockActive();
void AdvanceVirtualClock(int32_t ms);

// Called by every buffer flip: the virtual clock moves 16 ms per drawn frame.
void NotifyFlip();

} // namespace platform
