#pragma once
// The puzzle timer: the player's solving time in milliseconds of the game clock.

#include <string>

extern int PuzzleStartTime; // clock value at which the current puzzle's time began
extern int PuzzleStopTime;  // clock value at which the timer stopped; 0 while running

void StartPuzzleTimer();
void StopPuzzleTimer();
void ResumePuzzleTimer();
int PuzzleElapsedTime();
std::string PuzzleTimeText();
std::string FormatPuzzleTime(int milliseconds); // "mm:ss", minutes cut to two digits
