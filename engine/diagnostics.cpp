/*
 * Holds one process-wide diagnostics switch, on at start, and forwards printf-style output to
 * standard output or standard error through vfprintf only while it is on.
 */
#include "engine/diagnostics.h"

#include <cstdarg>
#include <cstdio>

namespace {
bool DiagnosticsOn = true;
}

void SetFillDiagnostics(bool on) {
    DiagnosticsOn = on;
}

bool FillDiagnosticsOn() {
    return DiagnosticsOn;
}

void FillOut(const char* format, ...) {
    // Returns before va_start, so a silenced call formats nothing.
    if (!DiagnosticsOn) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
}

void FillErr(const char* format, ...) {
    if (!DiagnosticsOn) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
