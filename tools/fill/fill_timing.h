#pragma once
// Summary of lm-fill --bench: call times and counts.

#include <string>
#include <vector>

struct FillTiming {
    int layouts = 0;
    int attempts = 0;     // attempts over all calls
    int filled = 0;       // calls that returned a board without an unfilled cell
    int firstAttempt = 0; // calls whose first attempt succeeded
    int restarts = 0;     // fresh starts inside attempts over all calls
    std::vector<double> callMs;

    // Nearest-rank percentile of the call times (0 when there are none).
    double Percentile(double fraction) const;
    double Max() const;
    // "layouts N attempts A restarts R filled F first_attempt P median_ms M p95_ms Q p99_ms R
    // max_ms X"
    std::string SummaryLine() const;
};
