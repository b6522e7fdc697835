#pragma once
// Owns, moves and draws a set of particles. Particles remove themselves when they die, so a list
// can be managed until it is empty; dead entries are erased in place around each pass.

#include <list>
#include <memory>

class TParticle;
class TGameImage;

class TParticleList {
public:
    TParticleList() = default;
    TParticleList(const TParticleList&) = delete;
    TParticleList& operator=(const TParticleList&) = delete;
    ~TParticleList();

    // In drawing order. May still hold particles killed since the last pass; Count() skips them.
    std::list<std::shared_ptr<TParticle>> Items;

    std::shared_ptr<TParticle> AddNew(float x, float y, std::shared_ptr<TGameImage> image, float dx,
                                      float dy, float rotation, int fadeMs, int lightBlend,
                                      int rotateDirection, float rotationSpeed, float scale,
                                      float scaleSpeed, int lifeMs, int atFront);
    void Add(const std::shared_ptr<TParticle>& particle, int atFront);
    // Called by a dying particle.
    void Remove(TParticle* particle);

    void Manage();
    void Move();
    void Animate();
    void Draw();
    void FadeAll(int ms);
    void SetUseAlpha(int on);
    void SetBaseScale(float sx, float sy);
    void EnableUpdateOriginalCoords();
    void ScaleCoords();
    void AddOffsets(float offX, float offY);
    void ProcessScale();
    // Kills every particle.
    void Clear();
    int Count() const;

private:
    template <typename F> void ForEach(F step);
    void Purge();

    int iterating_ = 0;
    bool needsPurge_ = false;
};
