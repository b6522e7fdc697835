#pragma once
// Operating-system services: the shared data folder, single instance, message boxes, the OS name,
// crash signals and safe file replacement.

#include <string>
#include <string_view>

namespace platform {

// The per-user application data folder ($XDG_DATA_HOME, default ~/.local/share), ending in "/".
std::string ApplicationDataFolder();

// Creates path and its missing parents with mode 0700. True when it exists afterwards.
bool CreateFolders(const std::string& path);

// Writes data to a temporary file beside path and renames it over path, so a crash never leaves
// half a file. False on any failure (the old file is then untouched).
bool WriteFileAtomic(const std::string& path, std::string_view data);

// Takes the single-instance lock for name; false when another running copy holds it.
bool AcquireSingleInstanceLock(const std::string& name);

// A message box; where no display can show one, the text goes to standard error.
void ShowMessageBox(const std::string& title, const std::string& text, bool error);

// True when the game runs without a real display (dummy video driver).
bool Headless();

std::string OSName(); // "Linux"

// Installs handlers for fatal signals (abort included) that write the error log as every error
// report does (date, time, "EXCEPTION_..." line) and end the process. The path is copied; later
// calls replace it.
void InstallCrashHandler(const std::string& errorLogPath);

// Full path of the running executable's file name without folder and extension.
std::string ExecutableName();

// The folder of the running executable, ending in "/" ("" when it cannot be found).
std::string ExecutableFolder();

} // namespace platform
