/*
 * Keeps a particle list of rising glow lights for the front-end screens. Start seeds it, Manage
 * ages it and emits new lights on a timer, and Draw and Clear pass straight to the list.
 * Game.Particles acts as a percentage for both the seeding and the chance of each emission.
 */
#include "screens/menu_particles.h"

#include "shell/game.h"
#include "toolkit/color.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/particle.h"
#include "toolkit/particle_list.h"
#include "toolkit/random.h"
#include "toolkit/toolkit_globals.h"

namespace {
constexpr int EmitEveryMs = 160;
constexpr int LifeMs = 9000;
constexpr int StartupLights = 24;
} // namespace

TMenuParticles::TMenuParticles() : list_(std::make_shared<TParticleList>()) {}

void TMenuParticles::Start() {
    list_->Clear();
    untilNext_ = 0;
    // At Particles 50 this gives 24*50/100 = 12 lights, spread from y 80 to the bottom of the
    // screen.
    const int lights = StartupLights * Game.Particles / 100;
    for (int i = 0; i < lights; ++i) {
        Emit(Rnd(80, static_cast<float>(ScreenHeight)));
    }
}

void TMenuParticles::Emit(float y) {
    // The bank is checked with FindTImage before Find, so a missing image returns early instead of
    // making a light.
    if (!ImageBank || !ImageBank->FindTImage("particle1")) {
        return; // a bank without the art (tests) simply shows no lights
    }
    auto image = ImageBank->Find("particle1");
    const float x = Rnd(0, static_cast<float>(ScreenWidth));
    const float scale = Rnd(0.25f, 0.9f);
    auto light = list_->AddNew(x, y, image, Rnd(-0.05f, 0.05f), Rnd(-0.45f, -0.15f), 0, 0, 1, 0, 0,
                               scale, 0, LifeMs, 0);
    light->SetFade(1200, LifeMs - 3600, 2400);
    light->NoOutOfBounds = 1; // born below the screen; they die of age
    // Bulb light: warm white to amber.
    light->Color = TColor::Create(255, Rand(200, 244), Rand(120, 214), 1);
}

void TMenuParticles::Manage() {
    list_->Manage();
    // Delta is taken off every frame. Once the wait reaches zero there is one emission chance of
    // Game.Particles in 100, and the light is born 40 pixels below the screen.
    untilNext_ -= Delta;
    if (untilNext_ > 0) {
        return;
    }
    untilNext_ = Game.CalcAnimLength(EmitEveryMs);
    if (Rand(1, 100) <= Game.Particles) {
        Emit(static_cast<float>(ScreenHeight) + 40);
    }
}

void TMenuParticles::Draw() {
    list_->Draw();
}

void TMenuParticles::Clear() {
    list_->Clear();
}

int TMenuParticles::Count() const {
    return list_->Count();
}
