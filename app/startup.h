#pragma once
// Start-up: the process-wide objects, the main body that loads everything, the splash and the
// loading screen.

void ModuleInitialisation();
void MainBody();
void StartSplash(int sound, int withBackground);
void LoadAssets();
