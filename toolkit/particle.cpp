/*
 * Runs one particle per logic tick. Move takes fixed steps: start delay, phase script, movement
 * (user callback, original-coordinate movement or the sprite's own), destination check, bounds
 * check, fade, spin, growth and life span. Any step that kills the particle ends the tick with 0.
 * Millisecond arguments become tick counts through CalcAnimLength, and the counters then fall by
 * Delta each tick. Kill runs once, detaches the particle from its list and drops its phases and
 * callbacks.
 */
#include "toolkit/particle.h"

#include "platform/render.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"
#include "toolkit/particle_list.h"

#include <algorithm>

std::shared_ptr<TParticle> TParticle::CreateSpecial(std::shared_ptr<TGameImage> image, float x,
                                                    float y, float dx, float dy, float rotation,
                                                    int fadeMs, int lightBlend, int rotateDirection,
                                                    float rotationSpeed, float scale,
                                                    float scaleSpeed, int lifeMs) {
    auto p = std::make_shared<TParticle>();
    p->SetImage(std::move(image));
    p->x = x;
    p->y = y;
    p->dx = dx;
    p->dy = dy;
    // A lifeMs of 0 or less leaves LifeCounter at 0, which ManageLife treats as unlimited.
    if (lifeMs > 0) {
        p->LifeCounter = GameServices().CalcAnimLength(lifeMs);
    }
    // The counter starts full, so the fade out begins at once. A zero fade leaves UseAlpha off.
    p->FadeLength = p->FadeCounter = GameServices().CalcAnimLength(fadeMs);
    if (p->FadeLength > 0) {
        p->UseAlpha = 1;
    }
    p->DoLightBlend = lightBlend;
    p->Rotation = rotation;
    p->DoRotate = rotateDirection;
    p->RotationSpeed = rotationSpeed;
    p->ScaleX = p->ScaleY = scale;
    // With speed 0 the scale stays fixed. A negative speed shrinks the particle until ManageGrowth
    // kills it.
    if (scaleSpeed != 0) {
        p->ScaleXSpeed = p->ScaleYSpeed = scaleSpeed;
        p->DoScale = 1;
    }
    p->active = 1;
    return p;
}

void TParticle::SetDelay(int ms) {
    DelayCounter = GameServices().CalcAnimLength(ms);
}

std::shared_ptr<TParticlePhase> TParticle::AddPhase(int lengthMs) {
    // Phases only run once StartPhases is called, which ManageDelay does only when a delay ends.
    if (!PhaseList) {
        PhaseList = std::make_shared<std::list<std::shared_ptr<TParticlePhase>>>();
    }
    auto phase = std::make_shared<TParticlePhase>();
    phase->Length = GameServices().CalcAnimLength(lengthMs);
    PhaseList->push_back(phase);
    return phase;
}

void TParticle::StartPhases() {
    if (!PhaseList || PhaseList->empty()) {
        return;
    }
    ApplyPhase(*PhaseList->front());
    CurrentPhase = PhaseList->front();
}

// Velocity, gravity, fade, rotation and scale speed are always overwritten. Coordinates, scale,
// alpha and angle are kept unless SetCoords, a non-zero Scale, an Alpha other than -1 or SetAngle
// ask otherwise.
void TParticle::ApplyPhase(const TParticlePhase& phase) {
    PhaseCounter = 0;
    Hidden = phase.Hidden;
    dx = phase.dx;
    dy = phase.dy;
    if (phase.SetCoords) {
        x = phase.SetX;
        y = phase.SetY;
    }
    xgravity = phase.xgravity;
    ygravity = phase.ygravity;
    SetFade(static_cast<int>(phase.FadeInMS), static_cast<int>(phase.FadeSustainMS),
            static_cast<int>(phase.FadeMS));
    DoRotate = phase.DoRotate;
    RotationSpeed = phase.RotationSpeed;
    DoScale = phase.DoScale;
    ScaleXSpeed = ScaleYSpeed = phase.ScaleSpeed;
    if (phase.Scale != 0) {
        ScaleX = ScaleY = phase.Scale;
    }
    if (phase.Alpha != -1) {
        Alpha = static_cast<float>(phase.Alpha);
    }
    if (phase.SetAngle) {
        Rotation = phase.Angle;
    }
}

// Negative times count as 0. With a fade in, alpha starts at 0 and FadeCounter counts up; without
// one, the counter starts full for the fade out.
void TParticle::SetFade(int inMs, int sustainMs, int outMs) {
    FadeInLength = GameServices().CalcAnimLength(inMs > 0 ? inMs : 0);
    FadeSustainCounter = GameServices().CalcAnimLength(sustainMs > 0 ? sustainMs : 0);
    FadeLength = GameServices().CalcAnimLength(outMs > 0 ? outMs : 0);
    if (inMs > 0) {
        FadeIn = 1;
        FadeCounter = 0;
        Alpha = 0;
    } else {
        FadeIn = 0;
        FadeCounter = FadeLength;
    }
    if (inMs > 0 || outMs > 0) {
        UseAlpha = 1;
    }
}

// Returns 0 while the phase runs, 1 on moving to the next phase, and -1 when the script ends. Move
// kills the particle on -1.
int TParticle::ManagePhases() {
    if (!PhaseList || !CurrentPhase) {
        return 0;
    }
    PhaseCounter += Delta;
    if (PhaseCounter < CurrentPhase->Length) {
        return 0;
    }
    // Keep the phase alive through its callback, which may change the list.
    const auto ended = CurrentPhase;
    if (ended->UserFunction) {
        ended->UserFunction(*this);
    }
    // The callback may have called KillPhases or Kill, which reset the list.
    if (!PhaseList) {
        return -1;
    }
    // The next phase is found by searching for the ended one, so phases the callback inserts after
    // it run next. If the callback removed the ended phase, the script ends.
    auto it = std::find(PhaseList->begin(), PhaseList->end(), ended);
    if (it == PhaseList->end() || std::next(it) == PhaseList->end()) {
        return -1;
    }
    CurrentPhase = *std::next(it);
    ApplyPhase(*CurrentPhase);
    return 1;
}

void TParticle::KillPhases() {
    PhaseList.reset();
    CurrentPhase.reset();
    PhaseCounter = 0;
}

// Returns true while delayed, which hides the particle and skips the rest of Move. On the tick the
// delay runs out it unhides the particle, starts the phases, fires DelayFinished, and lets Move
// continue that same tick.
bool TParticle::ManageDelay() {
    if (DelayCounter <= 0) {
        return false;
    }
    DelayCounter -= Delta;
    if (DelayCounter > 0) {
        Hidden = 1;
        return true;
    }
    DelayCounter = 0;
    Hidden = 0;
    StartPhases();
    if (DelayFinished) {
        DelayFinished(*this);
    }
    return false;
}

void TParticle::CheckDestination() {
    if (!DestinationReached) {
        return;
    }
    // The direction of travel picks which side counts as reached; with dx 0, x <= DestX counts.
    // The callback fires on every tick that both axes hold, not just once.
    const bool reachedX = dx > 0 ? x >= static_cast<float>(DestX) : x <= static_cast<float>(DestX);
    const bool reachedY = dy > 0 ? y >= static_cast<float>(DestY) : y <= static_cast<float>(DestY);
    if (reachedX && reachedY) {
        DestinationReached(*this);
    }
}

// Works in stages: fade in up to FadeInLength, then the sustain countdown, then the fade out from
// FadeLength down to 0. Returns false only when the fade out ends with KillOnFade set.
bool TParticle::ManageFade() {
    if (FadeIn != 0) {
        FadeCounter += Delta;
        if (FadeCounter >= FadeInLength) {
            FadeIn = 0;
            FadeCounter = FadeLength;
            Alpha = 1;
        }
        return true;
    }
    if (FadeSustainCounter > 0) {
        FadeSustainCounter -= Delta;
        if (FadeSustainCounter <= 0) {
            FadeSustainCounter = 0;
            FadeCounter = FadeLength;
        }
        return true;
    }
    if (FadeCounter > 0) {
        FadeCounter -= Delta;
        if (FadeCounter <= 0) {
            FadeCounter = 0;
            Alpha = 0;
            if (KillOnFade) {
                Kill();
                return false;
            }
        }
    }
    return true;
}

// Wraps by only one 360 step, so a tick's turn above 360 leaves Rotation out of range.
void TParticle::ManageSpin() {
    if (DoRotate == 1) {
        Rotation += RotationSpeed * Delta;
        if (Rotation >= 360) {
            Rotation -= 360;
        }
    } else if (DoRotate == -1) {
        Rotation -= RotationSpeed * Delta;
        if (Rotation < 0) {
            Rotation += 360;
        }
    }
}

bool TParticle::ManageGrowth() {
    if (DoScale != 1) {
        return true;
    }
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
    if (ScaleX <= 0 || ScaleY <= 0) {
        Kill();
        return false;
    }
    return true;
}

bool TParticle::ManageLife() {
    if (LifeCounter <= 0) {
        return true;
    }
    LifeCounter -= Delta;
    if (LifeCounter <= 0) {
        Kill();
        return false;
    }
    return true;
}

int TParticle::Move() {
    if (killed_) {
        return 0;
    }
    if (ManageDelay()) {
        return 1;
    }
    if (PhaseList && ManagePhases() == -1) {
        Kill();
        return 0;
    }
    if (UserMove) {
        UserMove(*this);
    } else if (UpdateOriginalCoords) {
        MoveOriginalCoords();
    } else {
        TSprite::Move();
    }
    CheckDestination();
    // The DestinationReached callback may have killed the particle.
    if (killed_) {
        return 0;
    }
    if (!NoOutOfBounds && OutOfBounds()) {
        Kill();
        return 0;
    }
    if (!ManageFade()) {
        return 0;
    }
    ManageSpin();
    if (!ManageGrowth() || !ManageLife()) {
        return 0;
    }
    return 1;
}

// For example, FadeLength 30 and FadeCounter 15 give 0.5. A zero length gives 1, and a spent
// counter falls back to Alpha.
float TParticle::FadeAlpha() const {
    if (FadeCounter > 0) {
        if (FadeIn != 0) {
            return FadeInLength > 0 ? FadeCounter / FadeInLength : 1;
        }
        return FadeLength > 0 ? FadeCounter / FadeLength : 1;
    }
    return Alpha;
}

int TParticle::Draw() {
    if (!active || Hidden || killed_) {
        return 0;
    }
    // The faded value is stored into Alpha, so it persists after drawing.
    Alpha = FadeAlpha();
    if (DoLightBlend) {
        platform::SetBlend(platform::Blend::Light);
    }
    TSprite::Draw();
    platform::SetBlend(platform::Blend::Alpha);
    return 1;
}

int TParticle::Kill() {
    // The flag stops repeated or re-entrant kills from UserKill or an attached particle.
    if (killed_) {
        return 0;
    }
    killed_ = true;
    TSprite::Kill();
    if (UserKill) {
        UserKill(*this);
    }
    active = 0;
    if (Particles) {
        // The back pointer is cleared first. The list only flags the entry and erases it later,
        // because it may hold this particle's last reference.
        TParticleList* owner = Particles;
        Particles = nullptr;
        owner->Remove(this);
    }
    // Moving the pointer out releases the attachment even when KillAttachedParticle is 0.
    auto attached = std::move(AttachedParticle);
    if (attached && KillAttachedParticle) {
        attached->Kill();
    }
    KillPhases();
    // Callbacks are dropped only after UserKill has run.
    UserMove = nullptr;
    DestinationReached = nullptr;
    DelayFinished = nullptr;
    UserKill = nullptr;
    DataObject.reset();
    return 0;
}
