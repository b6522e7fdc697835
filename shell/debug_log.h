#pragma once
// Diagnostics the player never sees: printed to standard error only when the environment
// variable LATTICE_MARQUEE_DEBUG is set.

#include <string>

bool DebugLogEnabled();
void DebugLog(const std::string& line);
