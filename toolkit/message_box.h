#pragma once
// The in-game message box: drawn over the screen until a key or button is pressed (one frame in
// a script or headless run); the system's message box while no display is open.

#include <string>

void ShowMessageBox(const std::string& message, int width, int height);
