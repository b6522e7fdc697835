/*
 * Three tick-driven timers share one pattern: the owner calls Manage once per logic tick and the
 * value moves by Delta. TSineCounter sweeps an angle through its range and keeps its sine in
 * ratio. TAnimation counts a table of phase lengths down, or up when Reverse is set, and EndAnim
 * moves between phases with optional cycling, a loop limit and ping-pong legs. TCounter is a
 * single count-down, and TCounterList manages many of them.
 */
#include "toolkit/animation.h"

#include "toolkit/draw_helpers.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"

// ---- TSineCounter ----

std::shared_ptr<TSineCounter> TSineCounter::Create(float start, float end, float speed,
                                                   int runOnce) {
    auto counter = std::make_shared<TSineCounter>();
    counter->Init(start, end, speed, runOnce);
    return counter;
}

void TSineCounter::Init(float start, float end, float speed, int runOnce) {
    StartPoint = start;
    EndPoint = end;
    Speed = speed;
    RunOnce = runOnce;
    Counter = start;
    ratio = 0;
}

int TSineCounter::Manage() {
    if (Active == 0) {
        return 0;
    }
    // Wrapping moves by one span to keep the angle in range: from 0 to 360 at Speed 5 and Delta 1,
    // 358 becomes 363 and then 3. A RunOnce counter instead stops at the edge it crossed.
    Counter += Speed * Delta;
    float span = EndPoint - StartPoint;
    if (Counter >= EndPoint) {
        if (RunOnce != 0) {
            Counter = EndPoint;
            Active = 0;
        } else {
            Counter -= span;
        }
    }
    if (Counter < StartPoint) {
        if (RunOnce != 0) {
            Counter = StartPoint;
            Active = 0;
        } else {
            Counter += span;
        }
    }
    ratio = SinDeg(Counter);
    return 1;
}

void TSineCounter::SetCounter(float value) {
    Counter = value;
    ratio = SinDeg(value);
}

// ---- TAnimation ----

std::shared_ptr<TAnimation> TAnimation::Create(int lengthMs, int leaveActive, int reverse,
                                               int cycle, int pingPong) {
    auto animation = std::make_shared<TAnimation>();
    animation->Init(lengthMs, leaveActive, reverse, cycle, pingPong);
    return animation;
}

void TAnimation::Init(int lengthMs, int leaveActive, int reverse, int cycle, int pingPong) {
    // Init sets neither Active nor Counter, so Start must run before Manage does anything.
    Length[0] = GameServices().CalcAnimLength(lengthMs);
    CurrentPhase = 0;
    Finished = 0;
    TotalPhases = 1;
    Cycle = cycle;
    Direction = 1;
    LeaveActive = leaveActive;
    PingPong = pingPong;
    Reverse = reverse;
    OriginalReverse = reverse;
    LoopCount = 0;
}

void TAnimation::AddPhase(int lengthMs) {
    // A timer holds at most MAX_PHASES phases; further ones are ignored rather than written past
    // the table.
    if (TotalPhases >= MAX_PHASES) {
        return;
    }
    Length[TotalPhases] = GameServices().CalcAnimLength(lengthMs);
    ++TotalPhases;
}

void TAnimation::InsertPhase(int lengthMs, int index) {
    if (TotalPhases >= MAX_PHASES || index < 0 || index > TotalPhases) {
        return;
    }
    // Shifting from the top down moves each length before its old place is overwritten: inserting
    // x at 1 into [a, b, c] gives [a, x, b, c], and index == TotalPhases appends.
    for (int phase = TotalPhases - 1; phase >= index; --phase) {
        Length[phase + 1] = Length[phase];
    }
    Length[index] = GameServices().CalcAnimLength(lengthMs);
    ++TotalPhases;
}

void TAnimation::Clear() {
    // Copies the length table aside, resets every other field to its default, then puts the table
    // back; TotalPhases is 1 again, so only Length[0] is in use until phases are added.
    std::array<float, MAX_PHASES> kept = Length;
    *this = TAnimation();
    Length = kept;
}

void TAnimation::Start() {
    if (PingPong != 0) {
        Reverse = OriginalReverse;
    }
    // A count-down timer with a positive Counter keeps its remaining count here; Reset zeroes
    // Counter first so that a full phase is loaded.
    if (Reverse == 0 && Counter <= 0) {
        Counter = PhaseLength(CurrentPhase);
    }
    if (Reverse != 0) {
        Counter = 0;
    }
    Active = 1;
    CurrentPhase = 0;
    Finished = 0;
    Direction = 1;
    LoopCount = 0;
}

void TAnimation::Reset() {
    Counter = 0;
    Start();
}

void TAnimation::Stop() {
    // Placing the timer on its last phase in the direction of travel makes EndAnim step past the
    // end and take the end-of-run path that a natural finish takes.
    CurrentPhase = Direction == 1 ? TotalPhases - 1 : 0;
    EndAnim();
}

int TAnimation::Manage() {
    if (Active == 0) {
        return 0;
    }
    // Returns 1 in the tick a phase ends, whether or not the whole run is over; Finished tells the
    // two apart.
    if (Reverse == 0) {
        Counter -= Delta;
        if (Counter <= 0) {
            EndAnim();
            return 1;
        }
    } else {
        Counter += Delta;
        if (Counter > PhaseLength(CurrentPhase)) {
            EndAnim();
            return 1;
        }
    }
    return 0;
}

int TAnimation::EndAnim() {
    CurrentPhase += Direction == 1 ? 1 : -1;
    bool pastEnd =
        (Direction == 1 && CurrentPhase >= TotalPhases) || (Direction != 1 && CurrentPhase <= -1);
    if (pastEnd) {
        ++LoopCount;
        // With a LoopTotal, cycling ends after that many passes: LoopTotal 3 finishes on the third
        // pass even with Cycle set.
        bool cycling = Cycle != 0 && !(LoopTotal > 0 && LoopCount == LoopTotal);
        if (!cycling) {
            Finished = 1;
            // LeaveActive holds the last phase at its end point, so GetRatio reads 0 when counting
            // down and 1 when counting up.
            if (LeaveActive != 0) {
                CurrentPhase = TotalPhases - 1;
                Counter = Reverse != 0 ? PhaseLength(CurrentPhase) : 0;
            } else {
                Counter = 0;
                CurrentPhase = 0;
                Active = 0;
            }
            return 1;
        }
        if (PingPong != 0) {
            if (Direction == 1) {
                // On a forward leg counting down, Counter is at or below zero here, so negating it
                // carries the overshoot: -2 becomes 2 ticks already counted on the return leg.
                Counter = -Counter;
                Reverse = 1;
                Direction = 0;
                CurrentPhase = TotalPhases - 1;
            } else {
                // The return leg ends with Counter past Length[0], and the excess is carried into
                // the next countdown: with Length[0] 30 and Counter 33 it restarts at 27.
                Counter = Length[0] - (Counter - Length[0]);
                Reverse = 0;
                Direction = 1;
                CurrentPhase = 0;
            }
            return 0;
        }
        CurrentPhase = 0;
    }
    // An ordinary phase change reloads the counter from the new phase and drops any overshoot.
    Counter = Reverse != 0 ? 0 : PhaseLength(CurrentPhase);
    return 0;
}

float TAnimation::PhaseLength(int phase) const {
    return phase >= 0 && phase < MAX_PHASES ? Length[phase] : 0;
}

int TAnimation::GetAnimFrame(int frames) const {
    return AnimFrameFromCounter(
        Counter, static_cast<float>(static_cast<int>(PhaseLength(CurrentPhase))), frames, Reverse);
}

int TAnimation::GetAnimFrameProper(int frames) const {
    int frame = GetAnimFrame(frames);
    // Mirrors the index when counting up: with 8 frames, frame 2 becomes 5.
    return Reverse != 0 ? frames - 1 - frame : frame;
}

float TAnimation::GetRatio() const {
    float length = PhaseLength(CurrentPhase);
    // A phase of no length is over as soon as it starts.
    return length > 0 ? Counter / length : 0;
}

float TAnimation::GetRatioInv() const {
    return 1 - GetRatio();
}

float TAnimation::GetRatioSine() const {
    return SinDeg(GetRatio() * 90);
}

float TAnimation::GetRatioInvSine() const {
    return SinDeg((1 - GetRatio()) * 90);
}

float TAnimation::GetRatioSine180() const {
    return Sine180(GetRatio());
}

float TAnimation::GetRatioInvSine180() const {
    return Sine180(GetRatioInv());
}

// ---- TCounter ----

std::shared_ptr<TCounter> TCounter::Create(int lengthMs, int activate) {
    auto counter = std::make_shared<TCounter>();
    // The length is converted by CalcAnimLength and truncated to whole ticks.
    counter->CounterLength = static_cast<int>(GameServices().CalcAnimLength(lengthMs));
    if (activate != 0) {
        counter->Activate();
    }
    return counter;
}

void TCounter::Activate() {
    Counter = static_cast<float>(CounterLength);
    Active = 1;
}

int TCounter::Manage() {
    // Manage looks at Counter, not Active, and counting stops at zero, so the 1 is returned in
    // exactly one tick.
    if (Counter > 0) {
        Counter -= Delta;
        if (Counter <= 0) {
            Stop(1);
            return 1;
        }
    }
    return 0;
}

void TCounter::Stop(int clear) {
    if (clear != 0) {
        Counter = 0;
    }
    Active = 0;
}

float TCounter::GetRatio() const {
    return CounterLength > 0 ? Counter / static_cast<float>(CounterLength) : 0;
}

// ---- TCounterList ----

std::shared_ptr<TCounter> TCounterList::AddNew(int lengthMs) {
    auto counter = TCounter::Create(lengthMs, 1);
    Counters.push_back(counter);
    return counter;
}

void TCounterList::Manage(int removeFinished) {
    for (auto it = Counters.begin(); it != Counters.end();) {
        // erase returns the next element, so the walk never touches a removed iterator; counters
        // that are kept stay at zero and return 0 on later ticks.
        if ((*it)->Manage() == 1 && removeFinished != 0) {
            it = Counters.erase(it);
        } else {
            ++it;
        }
    }
}
