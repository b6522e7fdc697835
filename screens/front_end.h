#pragma once
// What the front-end screens share: leaving for another screen through the fade, the way back
// into a running puzzle, and the common look of the options, help and best-time screens (the
// title background, a header, the dark panel, the drifting lights and an "ok" button).

#include "screens/menu_particles.h"
#include "shell/screen.h"

#include <functional>
#include <memory>
#include <string>

namespace frontend {
constexpr int FromTitle = 0; // entry marks of the options and help screens
constexpr int FromGame = 1;
} // namespace frontend

// Starts the fade to destination (which may still be missing while its screen is being built:
// then nothing happens). With fadeMusic the music fades out with the screen.
bool FadeToScreen(const std::shared_ptr<TScreen>& destination, bool fadeMusic = false);

// Installed by the in-game interface: called when options or help, opened from the in-game
// menu, hand back to the game screen, so that the puzzle timer skips the time spent there and the
// in-game menu closes.
extern std::function<void()> ResumeGameFromFrontScreen;

class TPanelScreen : public TScreen {
public:
    TMenuParticles Particles;

    void Start() override;
    void Kill() override;

protected:
    // Background, header image centred at the top, panel, particles and the "ok" button.
    void LoadPanel(const std::string& headerImage);
    void DrawPanel();
    float PanelX() const;
    float PanelY() const;
    std::shared_ptr<class TGameImage> Panel;
};

// A brass line under the button of the page or table being shown.
void DrawChosenMark(const class TButton& button);
