/*
 * Supplies the first screen after start-up: a screen named "title" that shows the bank's
 * "titlescreen" image and starts the shell's fade as it begins.
 */
#include "app/first_screen.h"

#include "platform/render.h"
#include "shell/game.h"
#include "shell/screen.h"
#include "toolkit/game_image.h"
#include "toolkit/toolkit_globals.h"

namespace {
// Until the title screen exists: the title background, fading in.
class FirstScreen : public TScreen {
public:
    FirstScreen() { name = "title"; }
    void Load() override {
        auto background = ImageBank->FindTImage("titlescreen");
        Image = background;
        if (Image) {
            // Moves the handle to the top-left corner, so the image is placed by its corner rather
            // than its middle.
            Image->SetHandle(0, 0);
        }
    }
    void Start() override {
        TScreen::Start();
        Game.GameFade.Init(FadeTime, 0, nullptr, 0, 0, nullptr);
    }
};
} // namespace

std::shared_ptr<TScreen> CreateFirstScreen() { return std::make_shared<FirstScreen>(); }
