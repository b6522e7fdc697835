/*
 * DebugLog writes each line to standard error only if the variable was set when DebugLogEnabled
 * first ran.
 */
#include "shell/debug_log.h"

#include <cstdlib>
#include <iostream>

bool DebugLogEnabled() {
    // Read once, on the first call; setting the variable later changes nothing.
    static const bool enabled = std::getenv("LATTICE_MARQUEE_DEBUG") != nullptr;
    return enabled;
}

void DebugLog(const std::string& line) {
    if (DebugLogEnabled()) {
        std::cerr << line << std::endl;
    }
}
