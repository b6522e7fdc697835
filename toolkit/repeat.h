#pragma once
// Auto-repeat while a mouse button or a key is held: the press itself, then after an initial
// delay a repeat every delay.

#include <memory>

class TMouseRepeat {
public:
    int InitialDelayLength = 0;    // ms before the first repeat
    float InitialDelayCounter = 0; // ticks left
    int DelayLength = 0;           // ms between repeats
    int DelayCounter = 0;          // whole ticks left
    int LastState = 0;             // 1 while held

    virtual ~TMouseRepeat() = default;

    static std::shared_ptr<TMouseRepeat> Create(int initialDelayMs, int delayMs);
    // 0 nothing, 1 the press itself, 2 a repeat.
    int GetButton();
    void ClearDelays();

protected:
    // One tick of the repeat clock for a held input; repeatValue is what a repeat reports.
    int Step(bool held, int repeatValue);
};

class TKeyRepeat : public TMouseRepeat {
public:
    static std::shared_ptr<TKeyRepeat> Create(int initialDelayMs, int delayMs);
    // 1 on the press and on every repeat, else 0.
    int GetKey(int key);
};
