#pragma once
// Timing counters: the fixed-rate logic timer and the debug panel's tracking values.

#include <string>
#include <vector>

class TTrackingVar {
public:
    int Current = 0;
    int maximum = 0;
    int displayLimit = 999;
    int displayLimitChars = 3;
    std::string Label;

    void Init();
    std::string GetDisplay() const;
    void Display(int x, int y) const;
};

class TFixedRateLogic : public TTrackingVar {
public:
    TFixedRateLogic() { Label = "Ticks   "; }

    int FramerateDefault = 200;
    float Framerate = 200;
    double LastTime = 0;
    double TmpMS = 0;
    double NumTicks = 0;
    double LastNumTicks = 0;
    float MS = 0;
    float DeltaMultiplier = 1.0f;
    float FullDelta = 0;
    int Threshold = 50;
    int JitterCorrection = 1;
    int HistorySize = 1;
    int HistorySizeMax = 50;
    std::vector<int> History;
    int HistoryCounter = 0;
    int First = 0;
    int FirstMax = 5;
    int IgnoreHistoryOnSpeedChange = 1;

    void Init();
    void Create();
    void CalcMS();
    void SetThreshold(int n) { Threshold = n; }
    // Counts the ticks due since the last call. fast: exactly one a frame, whatever the clock
    // says. vsync: frames come at the display's pace, so a change of speed is followed at once
    // rather than smoothed over the history. The owner restarts the timer (Init) itself when the
    // window has been moved.
    void Calc(bool fast, bool vsync);
    void SetDelta(float f);
    void SetDefaultFramerate(int n);
    void HistoryClear();
};

class TDebugVar : public TTrackingVar {
public:
    void Start();
    void Calc();
};

class TFPSCounter : public TTrackingVar {
public:
    TFPSCounter() { Label = "FPS     "; }
    int counter = 0;
    int time = 0;
    int framerate = 0;
    int minimum = 999;
    void Init();
    void Calc();
};
