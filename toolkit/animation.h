#pragma once
// Animated values counted in logic ticks: the sine counter, the multi-phase timer and simple
// count-down counters. Each advances by Delta when its owner manages it.

#include <array>
#include <list>
#include <memory>

class TSineCounter {
public:
    int Active = 1;
    float Counter = 0; // degrees
    float Speed = 1;   // degrees per tick
    float StartPoint = 0;
    float EndPoint = 360;
    float ratio = 0; // sin(Counter)
    int RunOnce = 0;

    static std::shared_ptr<TSineCounter> Create(float start, float end, float speed, int runOnce);
    void Init(float start, float end, float speed, int runOnce);
    int Manage();
    void SetCounter(float value);
};

class TAnimation {
public:
    static constexpr int MAX_PHASES = 50;

    virtual ~TAnimation() = default;

    int Active = 0;
    int LoopTotal = 0; // 0: no limit on cycles
    float Counter = 0;
    int CurrentPhase = 0;
    int Finished = 0;
    int TotalPhases = 1;
    int Cycle = 0;
    int Direction = 1; // 1 forwards, 0 the return leg of a ping-pong
    std::array<float, MAX_PHASES> Length{};
    int LeaveActive = 0;
    int PingPong = 0;
    int Reverse = 0; // 0: the counter runs down from the phase length, 1: up to it
    int OriginalReverse = 0;
    int LoopCount = 0;

    static std::shared_ptr<TAnimation> Create(int lengthMs, int leaveActive, int reverse, int cycle,
                                              int pingPong);
    virtual void Init(int lengthMs, int leaveActive, int reverse, int cycle, int pingPong);
    virtual void AddPhase(int lengthMs);
    virtual void InsertPhase(int lengthMs, int index);
    virtual void Clear();
    virtual void Start();
    virtual void Reset();
    virtual void Stop();
    virtual int Manage();
    virtual int EndAnim();
    int GetAnimFrame(int frames) const;
    int GetAnimFrameProper(int frames) const;
    float GetRatio() const;
    float GetRatioInv() const;
    float GetRatioSine() const;
    float GetRatioInvSine() const;
    float GetRatioSine180() const;
    float GetRatioInvSine180() const;

protected:
    float PhaseLength(int phase) const;
};

class TCounter {
public:
    int Active = 0;
    float Counter = 0;
    int CounterLength = 1000; // ticks

    static std::shared_ptr<TCounter> Create(int lengthMs, int activate);
    void Activate();
    int Manage(); // 1 in the tick the counter runs out
    void Stop(int clear);
    float GetRatio() const;
};

class TCounterList {
public:
    std::list<std::shared_ptr<TCounter>> Counters;

    std::shared_ptr<TCounter> AddNew(int lengthMs);
    void Manage(int removeFinished);
};
