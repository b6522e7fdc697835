/*
 * Holds one process-wide Stats record, reachable through Current only after Start found a
 * non-empty path in the environment; every other entry point does nothing while Current is null.
 * The loop brackets each frame with FrameBegin and FrameEnd, and FrameEnd files the elapsed
 * milliseconds under the screen name, or a screenshot frame on its own list. WriteSummary runs at
 * exit and writes one line per list.
 */
#include "app/frame_stats.h"

#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "shell/debug_log.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace framestats {
namespace {
using Clock = std::chrono::steady_clock;
constexpr double SlowFrameMs = 20.0; // logged under LATTICE_MARQUEE_DEBUG

struct Stats {
    std::string path;
    Clock::time_point processStart;
    Clock::time_point frameStart;
    // Stays -1 until the first frame of the screen named "title" ends; a run that never reaches
    // that screen writes -1.
    double firstTitleFrameMs = -1;
    // The map writes its lines in name order, so "game/cipher" and the other mode lines follow
    // "game".
    std::map<std::string, std::vector<double>> frameMs; // by screen name
    bool screenshotFrame = false;
    std::vector<double> screenshotFrameMs;
};
Stats* Current = nullptr;

// The puzzle screen costs differ a lot between the modes, so its frames are also counted per mode.
std::string ModeName() {
    switch (GamePlay.GameMode ? GamePlay.GameMode->GameType : 0) {
    case gametype::Fillin:
        return "fillin";
    case gametype::Jigsaw:
        return "jigsaw";
    case gametype::Cipher:
        return "cipher";
    case gametype::Editor:
        return "editor";
    default:
        return "none";
    }
}

// Takes the list by value, so sorting leaves the stored order alone, and picks the truncated rank:
// for 20 values, 0.95 gives index 18 and 0.5 gives index 9. An empty list would wrap size() - 1,
// so WriteSummary skips empty lists.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void WriteSummary() {
    if (!Current) {
        return;
    }
    std::ofstream out(Current->path);
    out << "startup_to_title_ms " << Current->firstTitleFrameMs << "\n";
    for (const auto& [screen, values] : Current->frameMs) {
        if (values.empty()) {
            continue;
        }
        out << "screen " << screen << " frames " << values.size() << " median_ms "
            << Percentile(values, 0.5) << " p95_ms " << Percentile(values, 0.95) << " max_ms "
            << *std::max_element(values.begin(), values.end()) << "\n";
    }
    const auto& shots = Current->screenshotFrameMs;
    if (!shots.empty()) {
        out << "screenshot frames " << shots.size() << " max_ms "
            << *std::max_element(shots.begin(), shots.end()) << "\n";
    }
}
} // namespace

bool Enabled() {
    return Current != nullptr;
}

void Start() {
    const char* path = std::getenv("LATTICE_MARQUEE_FRAME_STATS");
    if (!path || !*path || Current) {
        return;
    }
    static Stats stats;
    stats.path = path;
    stats.processStart = Clock::now();
    Current = &stats;
    // Registered after stats is built, so it runs before stats is destroyed; std::exit runs it,
    // while std::_Exit and abort write no summary.
    std::atexit(WriteSummary);
}

void MarkScreenshotFrame() {
    if (Current) {
        Current->screenshotFrame = true;
    }
}

void FrameBegin() {
    if (Current) {
        Current->frameStart = Clock::now();
    }
}

void FrameEnd(const std::string& screenName) {
    if (!Current) {
        return;
    }
    const auto now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - Current->frameStart).count();
    // Measured from the Start call, not from the operating system's process start.
    if (screenName == "title" && Current->firstTitleFrameMs < 0) {
        Current->firstTitleFrameMs =
            std::chrono::duration<double, std::milli>(now - Current->processStart).count();
    }
    if (ms > SlowFrameMs && DebugLogEnabled()) {
        // Names the slow frame, so a profile of the same run can be cut to it.
        DebugLog("slow frame " + std::to_string(ms) + " ms on " + screenName + " at " +
                 std::to_string(std::chrono::duration<double>(now.time_since_epoch()).count()) +
                 (Current->screenshotFrame ? " (screenshot)" : ""));
    }
    if (Current->screenshotFrame) {
        Current->screenshotFrame = false;
        Current->screenshotFrameMs.push_back(ms);
        return;
    }
    Current->frameMs[screenName].push_back(ms);
    // Puzzle frames go into two lists, "game" and, for example, "game/jigsaw", so the mode lines
    // split the game line rather than add to it.
    if (screenName == "game") {
        Current->frameMs[screenName + "/" + ModeName()].push_back(ms);
    }
}
} // namespace framestats
