/*
 * Runs the title screen. Load builds the background, the logo sprite and the button menu once, and
 * Start restarts the particles and the fade in, and starts the music rotation on the first visit.
 * Each tick Logic gives input to one layer only: an open name prompt, else an open player chooser,
 * else the menu, whose clicks ServeButtons turns into screen changes. Draw paints the same layers
 * from back to front, so the prompt and the chooser cover the menu. EnterName and PlayerManager
 * exist only while shown, and Kill releases them with the rest of the screen's state.
 */
#include "screens/title_screen.h"

#include "platform/render.h"
#include "screens/front_end.h"
#include "screens/help_screen.h"
#include "screens/options_screen.h"
#include "screens/player_manager.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "shell/music_rotation.h"
#include "shell/profile.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/sprite.h"
#include "toolkit/text_helpers.h"
#include "toolkit/text_input.h"
#include "toolkit/toolkit_globals.h"

#include <filesystem>

namespace {
// Handed to QLPlayerManager::Create as the chooser's player limit; the "Player No More" text goes
// with it.
constexpr int PlayerLimit = 7;
// Top edge of the five main buttons. It is applied after centring, before the change-player button
// is added.
constexpr float MenuTop = 272;
constexpr int MenuGap = 12;
constexpr float ChangePlayerX = 24, ChangePlayerY = 694;

// Looks up the localised string for key. Before the text table exists the key itself comes back,
// so drawing never depends on GameText.
std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

void StyleShadowedText() {
    SetTextShadow(2, 2, 0.6f);
}
} // namespace

void TTitleScreen::Load() {
    // The background may be missing; Draw then clears the screen instead. The top-left handle
    // lines it up with the screen origin.
    Image = ImageBank->FindTImage("titlescreen");
    if (Image) {
        Image->SetHandle(0, 0);
    }
    auto logo = TGameImage::Create(Game.ImagePath + "logo.png", -1, 1);
    Logo = TSprite::Create(logo, static_cast<float>(ScreenWidth) / 2, LogoY);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, MenuGap);
    Menu->SetShadow(1, 3, 3, 0.4f);
    // Each button's id and image name are the same string, and ServeButtons asks Clicked with
    // these ids, so renaming one means renaming both.
    for (const char* button : {"play", "help", "options", "highscore", "exit"}) {
        Menu->AddQuick(button, button);
    }
    Menu->CentreHoriz();
    Menu->SetY(MenuTop);
    // Added after CentreHoriz and SetY, so the centring and placement cover only the five main
    // buttons and this one is moved to the lower left on its own.
    auto changePlayer = Menu->AddQuick("changeplayer", "changeplayer");
    changePlayer->MoveTo(ChangePlayerX, ChangePlayerY);
}

void TTitleScreen::Start() {
    // The base Start runs first, then this screen's particles and fade in.
    TScreen::Start();
    Particles.Start();
    Game.GameFade.Init(FadeTime, 0, nullptr, 0, 0, nullptr);
    // MusicRotation is zero only until the first title visit. Setting it before MusicNext keeps
    // later returns to the title from restarting the music.
    if (!MusicRotation) {
        MusicRotation = 1;
        MusicNext(1);
    }
}

// Each open dialog is killed before its pointer is dropped, and the base Kill runs last.
void TTitleScreen::Kill() {
    if (EnterName) {
        EnterName->Kill();
        EnterName.reset();
    }
    if (PlayerManager) {
        PlayerManager->Kill();
        PlayerManager.reset();
    }
    Particles.Clear();
    Logo.reset();
    TScreen::Kill();
}

// Three outcomes are possible. With no players at all the first-name prompt opens. A last player
// who resumes needs nothing more. A last player who cannot be resumed gets the prompt as well.
void TTitleScreen::PromptForName() {
    const auto players = ListPlayersOrFail();
    if (players.empty()) {
        SetupPrompt();
        return;
    }
    if (!ResumePlayer(Game.ProfileName)) {
        // No usable last player: a stray marker without a name goes, and a name is asked for.
        std::error_code ec;
        // ProfilePath ends in a slash, so this is the file named just ".dat" in the profiles
        // folder. With the error code, a missing file does not throw.
        std::filesystem::remove(Game.ProfilePath + ".dat", ec);
        SetupPrompt();
    }
}

// Returns 0 to accept. A name that fails PlayerNameUsable, or whose marker file already exists,
// gets -1 and the message. With the error code, exists reports false rather than throwing when the
// path cannot be checked.
int TTitleScreen::CheckNewName(const std::string& name, std::string& message) {
    std::error_code ec;
    if (!PlayerNameUsable(name) || std::filesystem::exists(PlayerMarkerPath(name), ec)) {
        message = Text("Name Error");
        return -1;
    }
    message.clear();
    return 0;
}

std::shared_ptr<TDialogTextInput> TTitleScreen::CreateNamePrompt(int withCancel) {
    auto prompt = CreateTextInputDialog(withCancel, Text("Enter Name"));
    auto panel = TGameImage::Create(Game.ImagePath + "entername.png", -1, 0);
    // The panel is optional. Without it the dialog keeps the background the factory gave it.
    if (panel && panel->image) {
        prompt->Background = panel;
        panel->image->SetHandle(0, 0);
    }
    prompt->Shadow = TShadow::Create(3, 3, 0.4f);
    // The limit comes from the chooser's NameLength, so names typed here and in the chooser share
    // one length.
    prompt->TextInput->MaxLength = TPlayerManager::NameLength;
    // The first name cannot be skipped: without "Cancel", Escape does not close the prompt.
    prompt->TextInput->AllowEscToAbort = withCancel;
    // This works because CheckNewName is static and needs no screen object. The chooser reaches
    // this same prompt through EnterNamePromptFunc.
    prompt->ErrorCheckFunc = CheckNewName;
    prompt->Start(); // lays the dialog out again on its own panel
    return prompt;
}

void TTitleScreen::SetupPrompt() {
    EnterName = CreateNamePrompt(0);
    EnterName->DimBackground = 0.45f; // the first thing the player sees: the title steps back
}

void TTitleScreen::ShowPlayerManager() {
    // The chooser gets its texts, dialogs and profile creation as callbacks, so it never touches
    // the title screen. Logic drives it until it turns inactive.
    PlayerManager = QLPlayerManager::Create(Text("Choose Player"), ImageBank->Find("manager"), 0, 0,
                                            0, PlayerLimit, "");
    auto& manager = *PlayerManager;
    manager.Shadow = TShadow::Create(3, 3, 0.4f);
    manager.DrawHighlight = 0;
    manager.SetupCaption(TextFont25, TColor::Create(242, 199, 102), TShadow::Create(2, 2, 0.6f),
                         nullptr);
    manager.MessageCannotCreate = Text("Player No More");
    manager.MessageCannotDelete = Text("Player One Player");
    manager.MessageConfirmDelete = Text("Player Delete Player");
    manager.CustomDeleteFunction = [](QLPlayerManager& chooser) {
        // After the chooser removes a player, that player's completion files under DeletedName are
        // removed too.
        DeletePlayerCompletionFiles(chooser.DeletedName);
    };
    manager.ErrorDialogFunc = [](const std::string& text) { return CreateErrorDialog(text); };
    manager.DialogYesNoFunc = [](const std::string& text) { return CreateYesNoDialog(text); };
    manager.EnterNamePromptFunc = [](int withCancel) { return CreateNamePrompt(withCancel); };
    // Reduces CreatePlayer's result to 1 on success and 0 on failure.
    manager.CreateProfileFunc = [](const std::string& name) { return CreatePlayer(name) ? 1 : 0; };
    manager.Start();
}

int TTitleScreen::SetEscDestination() {
    // Escape on the title leads to the exit screen.
    Game.DestinationTScreen = Game.ExitScreen;
    return 0;
}

void TTitleScreen::Logic() {
    // Only one layer is managed per tick, and each branch returns. While a dialog is open the
    // menu, the particles and the buttons stand still.
    if (EnterName) {
        const int result = EnterName->Manage();
        // Only result 1 turns the typed text into a player. Any other non-zero result just closes
        // the prompt.
        if (result == 1) {
            CreatePlayer(EnterName->GetText());
        }
        if (result != 0 || !EnterName->Active) {
            EnterName->Kill();
            EnterName.reset();
            // As a dialog closes, the menu catches up with the pointer through the variant that
            // plays no sound.
            Menu->ManageNoSound(0, 0);
        }
        return;
    }
    if (PlayerManager) {
        PlayerManager->Manage();
        if (!PlayerManager->Active) {
            PlayerManager->Kill();
            PlayerManager.reset();
            Menu->ManageNoSound(0, 0);
        }
        return;
    }
    Menu->Manage(0, 0);
    Particles.Manage();
    ServeButtons();
}

void TTitleScreen::ServeButtons() {
    // No button reacts while a fade runs, so a click during a screen change cannot start a second
    // one.
    if (Game.Fading()) {
        return;
    }
    if (Menu->Clicked("play")) {
        FadeToScreen(PlayScreen);
    } else if (Menu->Clicked("help")) {
        ShowHelpScreenFrom(frontend::FromTitle);
    } else if (Menu->Clicked("options")) {
        ShowOptionsScreenFrom(frontend::FromTitle);
    } else if (Menu->Clicked("highscore")) {
        FadeToScreen(HighScoreScreen);
    } else if (Menu->Clicked("exit")) {
        FadeToScreen(Game.ExitScreen, true);
    } else if (Menu->Clicked("changeplayer")) {
        ShowPlayerManager();
    }
}

void TTitleScreen::Draw() {
    // The background is drawn solid because nothing lies beneath it. Everything after it blends
    // with alpha.
    platform::SetBlend(platform::Blend::Solid);
    if (Image) {
        platform::DrawImage(*Image, 0, 0);
    } else {
        platform::Cls();
    }
    platform::SetBlend(platform::Blend::Alpha);
    if (Logo) {
        Logo->Draw();
    }
    Particles.Draw();
    // Alpha blending is set again so the menu is drawn with alpha whatever mode the particles left
    // behind.
    platform::SetBlend(platform::Blend::Alpha);
    Menu->Draw(0, 0);
    DrawVersion();
    DrawWelcome();
    if (PlayerManager) {
        PlayerManager->Draw();
    }
    if (EnterName) {
        EnterName->Draw();
    }
}

void TTitleScreen::DrawVersion() {
    StyleShadowedText();
    platform::SetImageFont(TextFont16);
    platform::SetColor(247, 241, 225);
    // Right-aligned at VersionX, so a longer version text grows to the left. White is restored
    // afterwards for later drawing.
    DrawTextRight(Text("Version") + VersionText, VersionX, VersionY, 1, 1);
    platform::SetColor(255, 255, 255);
}

void TTitleScreen::DrawWelcome() {
    // There is no greeting before a player is current, or while the current player's name is
    // empty.
    if (!PlayerProfile || PlayerProfile->Name.empty()) {
        return;
    }
    StyleShadowedText();
    platform::SetImageFont(TextFont25);
    platform::SetColor(242, 199, 102);
    DrawTextScreenCentred(Text("Welcome Message") + PlayerProfile->Name + "!", WelcomeY, 1, 1);
    platform::SetColor(255, 255, 255);
}
