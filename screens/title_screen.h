#pragma once
// The title screen: the hub of the front end. It greets the current player, asks for a first name
// when nobody has played yet, lets the player switch or create players, and leads to the play
// screen, help, options, best times and the exit.

#include "lm_version.h"
#include "screens/menu_particles.h"
#include "shell/screen.h"

#include <memory>
#include <string>

class QLPlayerManager;
class TDialogTextInput;
class TSprite;

class TTitleScreen : public TScreen {
public:
    static constexpr const char* VersionText = GameVersion;
    static constexpr float LogoY = 130;
    static constexpr float WelcomeY = 710;
    static constexpr float VersionX = 1005, VersionY = 734;

    float x = 0, y = 0;
    std::shared_ptr<TDialogTextInput> EnterName;
    std::shared_ptr<QLPlayerManager> PlayerManager;
    std::shared_ptr<TSprite> Logo;
    TMenuParticles Particles;

    TTitleScreen() { name = "title"; }

    void Load() override;
    void Start() override;
    void Kill() override;
    // Start-up: makes the last player current, or asks for a first name when there is none.
    void PromptForName();
    void SetupPrompt();
    void Logic() override;
    void Draw() override;
    void DrawWelcome();
    void ShowPlayerManager();
    int SetEscDestination() override;

    // The name prompt used on the first run and for new players in the chooser.
    static std::shared_ptr<TDialogTextInput> CreateNamePrompt(int withCancel);
    // Refuses a name that an existing player already has (-1 and the "Name Error" text).
    static int CheckNewName(const std::string& name, std::string& message);

private:
    void ServeButtons();
    void DrawVersion();
};
