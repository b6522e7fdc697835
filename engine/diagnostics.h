#pragma once
// The engine's diagnostic lines go to the standard streams, as the command-line tools expect.
// The game switches them off unless its debug output is on, so a player never sees them.

void SetFillDiagnostics(bool on);
bool FillDiagnosticsOn();

// printf-style writers to standard output and standard error; silent while diagnostics are off.
void FillOut(const char* format, ...) __attribute__((format(printf, 1, 2)));
void FillErr(const char* format, ...) __attribute__((format(printf, 1, 2)));
