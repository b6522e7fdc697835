/*
 * Measures solving time as the difference between two readings of the platform clock, kept in
 * globals. A stop time of 0 means the timer is running, so elapsed time is then read against the
 * clock.
 */
#include "modes/puzzle_timer.h"

#include "platform/clock.h"

int PuzzleStartTime = 0;
int PuzzleStopTime = 0;

namespace {
// The last two characters of "00" + n: 7 -> "07", 123 -> "23".
std::string TwoDigits(int n) {
    std::string text = "00" + std::to_string(n);
    return text.substr(text.size() - 2);
}
} // namespace

void StartPuzzleTimer() {
    PuzzleStopTime = 0;
    PuzzleStartTime = platform::MilliSecs();
}

void StopPuzzleTimer() {
    PuzzleStopTime = platform::MilliSecs();
}

void ResumePuzzleTimer() {
    // Moves the start forward by the paused span, so elapsed time carries on from where
    // StopPuzzleTimer froze it. Example: started at 1000, stopped at 4000 and resumed at 9000
    // gives a start of 6000 and 3000 ms elapsed.
    PuzzleStartTime = platform::MilliSecs() - (PuzzleStopTime - PuzzleStartTime);
    PuzzleStopTime = 0;
}

int PuzzleElapsedTime() {
    int end = PuzzleStopTime != 0 ? PuzzleStopTime : platform::MilliSecs();
    return end - PuzzleStartTime;
}

std::string PuzzleTimeText() {
    return FormatPuzzleTime(PuzzleElapsedTime());
}

std::string FormatPuzzleTime(int milliseconds) {
    // A clock that ran backwards must not print "-1:-5".
    int seconds = milliseconds > 0 ? milliseconds / 10 / 100 : 0;
    // Example: 125400 ms gives 125 s, which is 2 minutes and 5 seconds, shown as "02:05". From 100
    // minutes up, only the last two digits of the minutes show.
    int minutes = seconds / 60;
    seconds -= 60 * minutes;
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}
