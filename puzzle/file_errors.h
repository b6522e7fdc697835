#pragma once
// Failures of the game's own puzzle files are fatal: the player sees the game text for textKey
// followed by the path and "'". Returns 0 (the failing operation's result) when the report returns.

#include <string>

int ReportFileError(const std::string& textKey, const std::string& path);
