/*
 * Both repeaters share Step, a per-tick state machine. The first held tick reports the press and
 * loads the initial delay. Later ticks count that delay down by Delta, then count repeat delays,
 * and a release resets everything. Millisecond lengths become tick counts through CalcAnimLength,
 * so Step has to run once per tick.
 */
#include "toolkit/repeat.h"

#include "toolkit/game_services.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(int initialDelayMs, int delayMs) {
    auto repeat = std::make_shared<TMouseRepeat>();
    repeat->InitialDelayLength = initialDelayMs;
    repeat->DelayLength = delayMs;
    return repeat;
}

void TMouseRepeat::ClearDelays() {
    InitialDelayCounter = 0;
    DelayCounter = 0;
}

int TMouseRepeat::Step(bool held, int repeatValue) {
    if (!held) {
        ClearDelays();
        LastState = 0;
        return 0;
    }
    // Fires on the first held tick, so a tap is reported even if it is released before any delay
    // runs out.
    if (LastState == 0) {
        InitialDelayCounter = GameServices().CalcAnimLength(InitialDelayLength);
        LastState = 1;
        return 1;
    }
    if (InitialDelayCounter > 0) {
        InitialDelayCounter -= Delta;
        if (InitialDelayCounter <= 0) {
            InitialDelayCounter = 0;
            DelayCounter = static_cast<int>(GameServices().CalcAnimLength(DelayLength));
            return repeatValue;
        }
        return 0;
    }
    if (DelayCounter > 0) {
        // DelayCounter is whole ticks, so each step truncates. With Delta 0.5, a count of 3
        // becomes 2.5, stored as 2.
        DelayCounter = static_cast<int>(static_cast<float>(DelayCounter) - Delta);
        if (DelayCounter <= 0) {
            DelayCounter = static_cast<int>(GameServices().CalcAnimLength(DelayLength));
            return repeatValue;
        }
    }
    return 0;
}

int TMouseRepeat::GetButton() {
    bool held = GameServices().Mouse && GameServices().Mouse->GetMb() != 0;
    // Any button counts. Mouse repeats report 2 so a caller can tell them from the press, while
    // key repeats report 1.
    return Step(held, 2);
}

std::shared_ptr<TKeyRepeat> TKeyRepeat::Create(int initialDelayMs, int delayMs) {
    auto repeat = std::make_shared<TKeyRepeat>();
    repeat->InitialDelayLength = initialDelayMs;
    repeat->DelayLength = delayMs;
    return repeat;
}

int TKeyRepeat::GetKey(int key) {
    return Step(GameKeyDown(key) != 0, 1);
}
