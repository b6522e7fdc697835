#pragma once
// The logical screen every part of the game draws on, whatever the window's size.

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
