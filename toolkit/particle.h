#pragma once
// Short-lived decorative sprites: a particle moves, spins, grows, fades in and out and dies by
// itself, optionally following a script of phases. A particle that dies removes itself from the
// list that owns it.

#include "toolkit/sprite.h"

#include <functional>
#include <list>
#include <memory>

class TParticle;
class TParticleList;

using TParticleFunction = std::function<void(TParticle&)>;

// One step of a particle's script; lengths are in logic ticks, fades in milliseconds.
class TParticlePhase {
public:
    float Length = 0;
    int Hidden = 0;
    float dx = 0, dy = 0;
    int SetCoords = 0;
    float SetX = 0, SetY = 0;
    float xgravity = 0, ygravity = 0;
    float FadeInMS = 0, FadeSustainMS = 0, FadeMS = 0;
    int DoRotate = 0;
    float RotationSpeed = 0;
    int SetAngle = 0;
    float Angle = 0;
    int DoScale = 0;
    float ScaleSpeed = 0;
    float Scale = 0; // 0 keeps the particle's scale
    int Alpha = -1;  // -1 keeps the particle's alpha
    TParticleFunction UserFunction;
};

class TParticle : public TSprite {
public:
    TParticleList* Particles = nullptr; // the owning list (not owned)
    int Hidden = 0;
    float LifeCounter = 0; // ticks left to live; 0 = unlimited
    float FadeIn = 0;      // non-zero while fading in
    float FadeSustainCounter = 0;
    float FadeCounter = 0;
    float FadeInLength = 0;
    float FadeLength = 0;
    int DoLightBlend = 0;
    int DoRotate = 0; // 1 clockwise, -1 anticlockwise
    int DoScale = 0;
    int Data1 = 0, Data2 = 0, Data3 = 0;
    std::shared_ptr<void> DataObject;
    float FloatData1 = 0;
    std::shared_ptr<std::list<std::shared_ptr<TParticlePhase>>> PhaseList;
    std::shared_ptr<TParticlePhase> CurrentPhase;
    float PhaseCounter = 0;
    int NoOutOfBounds = 0;
    int KillOnFade = 1;
    int KillAfterAnim = 0;
    float DelayCounter = 0;
    TParticleFunction DelayFinished;
    int UpdateOriginalCoords = 0;
    TParticleFunction UserMove;
    TParticleFunction DestinationReached;
    int DestX = 0, DestY = 0;
    TParticleFunction UserKill;
    std::shared_ptr<void> ParticleGenerator;
    std::shared_ptr<TParticle> AttachedParticle;
    int KillAttachedParticle = 1;

    static std::shared_ptr<TParticle> CreateSpecial(std::shared_ptr<TGameImage> image, float x,
                                                    float y, float dx, float dy, float rotation,
                                                    int fadeMs, int lightBlend, int rotateDirection,
                                                    float rotationSpeed, float scale,
                                                    float scaleSpeed, int lifeMs);

    void SetDelay(int ms);
    std::shared_ptr<TParticlePhase> AddPhase(int lengthMs);
    void StartPhases();
    void ApplyPhase(const TParticlePhase& phase);
    void SetFade(int inMs, int sustainMs, int outMs);
    int ManagePhases();
    void KillPhases();

    int Move() override;
    int Draw() override;
    int Kill() override;

    // The alpha the fade gives this tick (the sprite's own Alpha when no fade runs).
    float FadeAlpha() const;
    bool Killed() const { return killed_; }
    bool Delayed() const { return DelayCounter > 0; }

private:
    bool ManageDelay();
    void CheckDestination();
    bool ManageFade();
    void ManageSpin();
    bool ManageGrowth();
    bool ManageLife();

    bool killed_ = false;
};
