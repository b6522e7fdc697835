/*
 * Turns the per-call times into summary figures: Percentile sorts a copy of callMs and takes a
 * nearest-rank entry, Max scans for the largest, and SummaryLine prints the counters with median,
 * p95, p99 and max.
 */
#include "tools/fill/fill_timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double FillTiming::Percentile(double fraction) const {
    if (callMs.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = callMs;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, for example 10 times at fraction 0.5: ceil(5) = 5, the fifth smallest,
    // sorted[4]. A rank of 0 is clamped to 1, so fraction 0 gives the smallest time.
    auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double FillTiming::Max() const {
    return callMs.empty() ? 0.0 : *std::max_element(callMs.begin(), callMs.end());
}

std::string FillTiming::SummaryLine() const {
    char line[256];
    std::snprintf(
        line, sizeof line,
        "layouts %d attempts %d restarts %d filled %d first_attempt %d median_ms %.2f p95_ms %.2f "
        "p99_ms %.2f max_ms %.2f",
        layouts, attempts, restarts, filled, firstAttempt, Percentile(0.5), Percentile(0.95),
        Percentile(0.99), Max());
    return line;
}
