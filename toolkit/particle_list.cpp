/*
 * Holds particles and runs each one through passes: manage, move, animate, draw and bulk setters.
 * A particle belongs to the list while its Particles pointer points back to it. Killing or
 * removing a particle only clears that pointer and flags a purge. Purge erases entries before or
 * after a pass, never during one, so particles can die mid-pass.
 */
#include "toolkit/particle_list.h"

#include "toolkit/game_services.h"
#include "toolkit/particle.h"

#include <algorithm>

// Clears the back pointers so particles that outlive the list never call Remove on it.
TParticleList::~TParticleList() {
    for (auto& particle : Items) {
        particle->Particles = nullptr;
    }
}

std::shared_ptr<TParticle>
TParticleList::AddNew(float x, float y, std::shared_ptr<TGameImage> image, float dx, float dy,
                      float rotation, int fadeMs, int lightBlend, int rotateDirection,
                      float rotationSpeed, float scale, float scaleSpeed, int lifeMs, int atFront) {
    auto particle =
        TParticle::CreateSpecial(std::move(image), x, y, dx, dy, rotation, fadeMs, lightBlend,
                                 rotateDirection, rotationSpeed, scale, scaleSpeed, lifeMs);
    Add(particle, atFront);
    return particle;
}

// Null and killed particles are ignored. A particle taken from another list leaves an entry there,
// which that list erases on its next purge.
void TParticleList::Add(const std::shared_ptr<TParticle>& particle, int atFront) {
    if (!particle || particle->Killed()) {
        return;
    }
    if (particle->Particles && particle->Particles != this) {
        particle->Particles->Remove(particle.get());
    }
    particle->Particles = this;
    if (atFront) {
        Items.push_front(particle);
    } else {
        Items.push_back(particle);
    }
}

void TParticleList::Remove(TParticle* particle) {
    if (particle && particle->Particles == this) {
        particle->Particles = nullptr;
    }
    // The entry is erased at the start or end of the next pass, never here: the list may hold the
    // last reference to the particle that is calling us from its Kill.
    needsPurge_ = true;
}

void TParticleList::Purge() {
    // Nested passes raise iterating_, so only the outermost pass purges.
    if (!needsPurge_ || iterating_ > 0) {
        return;
    }
    needsPurge_ = false;
    Items.remove_if([this](const std::shared_ptr<TParticle>& p) { return p->Particles != this; });
}

template <typename F> void TParticleList::ForEach(F step) {
    Purge();
    ++iterating_;
    // Entries pushed at the back during a pass are visited in that same pass; ones pushed at the
    // front are not.
    for (auto& particle : Items) {
        // Entries that died earlier in this pass are skipped; they go at the end of the pass.
        if (particle->Particles == this) {
            step(*particle);
        }
    }
    --iterating_;
    Purge();
}

void TParticleList::Manage() {
    ForEach([](TParticle& p) {
        // Animation is skipped for particles that died or are still delayed this tick.
        if (!p.Move() || p.Killed() || p.Delayed()) {
            return;
        }
        if (p.ManageAnim() && p.KillAfterAnim == 1) {
            p.Kill();
        }
    });
}

void TParticleList::Move() {
    ForEach([](TParticle& p) { p.Move(); });
}

void TParticleList::Animate() {
    ForEach([](TParticle& p) { p.ManageAnim(); });
}

void TParticleList::Draw() {
    ForEach([](TParticle& p) { p.Draw(); });
}

void TParticleList::FadeAll(int ms) {
    const float length = GameServices().CalcAnimLength(ms);
    // Replaces any fade in or sustain with a fresh fade out of the given length.
    ForEach([length](TParticle& p) {
        p.FadeIn = 0;
        p.FadeSustainCounter = 0;
        p.FadeLength = p.FadeCounter = length;
        p.UseAlpha = 1;
    });
}

void TParticleList::SetUseAlpha(int on) {
    ForEach([on](TParticle& p) { p.UseAlpha = on; });
}

void TParticleList::SetBaseScale(float sx, float sy) {
    ForEach([sx, sy](TParticle& p) {
        p.BaseScaleX = sx;
        p.BaseScaleY = sy;
    });
}

void TParticleList::EnableUpdateOriginalCoords() {
    ForEach([](TParticle& p) { p.UpdateOriginalCoords = 1; });
}

void TParticleList::ScaleCoords() {
    ForEach([](TParticle& p) { p.ScaleOriginalCoords(); });
}

void TParticleList::AddOffsets(float offX, float offY) {
    ForEach([offX, offY](TParticle& p) {
        p.offx = offX;
        p.offy = offY;
        p.UseOffset = 1;
    });
}

void TParticleList::ProcessScale() {
    ForEach([](TParticle& p) { p.ManageScale(); });
}

// Each Kill only flags its entry, and the Purge that ends the pass erases them all.
void TParticleList::Clear() {
    ForEach([](TParticle& p) { p.Kill(); });
}

// Counts entries that still point back here, so dead entries awaiting a purge are left out.
int TParticleList::Count() const {
    return static_cast<int>(std::count_if(Items.begin(), Items.end(),
                                          [this](const auto& p) { return p->Particles == this; }));
}
