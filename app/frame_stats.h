#pragma once
// Measurements for the benchmark run: with LATTICE_MARQUEE_FRAME_STATS=FILE set, the loop driver
// times every frame (logic + draw, wall clock) per screen, the puzzle screen also per mode ("game/
// fillin" ...), and the time from process start to the first drawn title frame, and writes a
// summary to FILE when the process ends. Frames that also write a screenshot (the script's `shot`)
// are summed up on their own line, apart from the screen they belong to: encoding the picture is
// the test harness's cost, not the game's.

#include <string>

namespace framestats {
bool Enabled();
void Start(); // reads the environment; call once at process start
void FrameBegin();
void FrameEnd(const std::string& screenName);
void MarkScreenshotFrame(); // the frame being drawn writes a screenshot
} // namespace framestats
