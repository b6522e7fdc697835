#pragma once
// The play screen: the three play modes, a way back to the title, and the hidden way into the
// layout editor (a Shift key held with F10).

#include "screens/menu_particles.h"
#include "shell/screen.h"

class TPlayScreen : public TScreen {
public:
    TMenuParticles Particles;

    TPlayScreen();

    void Load() override;
    void Start() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    void Kill() override;

    // Starts the layout editor on an empty layout and fades to the game screen.
    void OpenEditor();

private:
    void DrawModeMessage() const;
};
