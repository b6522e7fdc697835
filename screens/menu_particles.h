#pragma once
// The soft glow that drifts up behind the menus of the front-end screens: "particle1" lights
// rising slowly, fading in and out, warm bulb colours, as many as the particle setting allows.

#include <memory>

class TParticleList;

class TMenuParticles {
public:
    TMenuParticles();
    void Start(); // empties the list and fills the screen with lights already on their way
    void Manage();
    void Draw();
    void Clear();
    int Count() const;

private:
    void Emit(float y);
    std::shared_ptr<TParticleList> list_;
    float untilNext_ = 0; // ticks
};
