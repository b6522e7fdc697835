/*
 * Runs the in-game overlay menu. Load builds a centred column of seven buttons and two 200 ms
 * fades, and Show and Hide start the opening and closing fades. Logic advances the fades, toggles
 * the menu on Escape and handles clicks only while it is open and not closing. Active stays true
 * until the closing fade ends, so Draw keeps painting the veil, backdrop and buttons, scaled by
 * Visibility, until then. Help and options go through the in-game links, keeping the puzzle time
 * for ResumeAfterVisit.
 */
#include "modes/game_menu.h"

#include "modes/game_gui.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/animation.h"
#include "toolkit/button.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/game_image.h"
#include "toolkit/game_sound.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/sound_bank.h"
#include "toolkit/toolkit_globals.h"

TGameMenu GameMenu;

namespace {
constexpr int FadeLengthMs = 200;
constexpr int ButtonGap = 10;
constexpr float VeilAlpha = 0.7f;
// Each name is passed twice to AddQuick, and ManageButtons asks Clicked for the same strings, so a
// rename must change both places.
const char* const ButtonNames[] = {"resume",       "restartpuzzle", "shufflepuzzle", "helpsmall",
                                   "optionssmall", "savegame",      "backtomenu"};

// With no text table loaded, the key itself is shown.
std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

// The effect when the bank holds it (tests and tools run without the game's sounds).
std::shared_ptr<TGameSound> BankSound(const std::string& name) {
    if (!SoundBank) {
        return nullptr;
    }
    // The bank is searched by the upper-case form of the name, and a missing effect gives null.
    auto found = SoundBank->Sounds.find(SoundNameUpper(name));
    return found == SoundBank->Sounds.end() ? nullptr : found->second;
}
} // namespace

void TGameMenu::Load() {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, ButtonGap);
    Menu->SetShadow(1, 3, 3, 0.4f);
    for (const char* name : ButtonNames) {
        Menu->AddQuick(name, name);
    }
    Menu->MakeColumn(ButtonGap); // centred on the screen
    ActivateSound = BankSound("buttonclick");
    FadeIn = TAnimation::Create(FadeLengthMs, 0, 1, 0, 0);
    FadeOut = TAnimation::Create(FadeLengthMs, 0, 1, 0, 0);
    Active = false;
}

void TGameMenu::Kill() {
    TScreen::Kill();
    FadeIn.reset();
    FadeOut.reset();
    Active = false;
}

// Show clears FadeOut->Active, so reopening the menu cancels a close that is still running.
bool TGameMenu::Closing() const {
    return FadeOut && FadeOut->Active;
}

float TGameMenu::Visibility() const {
    if (!Active) {
        return 0;
    }
    if (Closing()) {
        return FadeOut->GetRatioInv();
    }
    if (FadeIn && FadeIn->Active) {
        return FadeIn->GetRatio();
    }
    return 1;
}

int TGameMenu::Show(bool playSound) {
    Active = true;
    // This records whether the pointer was already visible, so that Hide turns it off only if the
    // menu turned it on.
    MouseState = Game.Mouse && Game.Mouse->Active;
    if (Game.Mouse) {
        Game.Mouse->On();
    }
    if (playSound) {
        ChannelPtr none;
        PlayWidgetSound(ActivateSound, none);
    }
    if (FadeOut) {
        FadeOut->Active = 0;
    }
    if (FadeIn) {
        FadeIn->Reset();
    }
    // The key or click that opened the menu is flushed so it is not taken again as a button press.
    FlushKeysAndMouse();
    return 0;
}

int TGameMenu::Hide() {
    if (!MouseState && Game.Mouse) {
        Game.Mouse->Off();
    }
    ChannelPtr none;
    PlayWidgetSound(DeactivateSound, none);
    if (FadeOut) {
        // Close from wherever the opening fade had got to.
        const float shown = Visibility();
        FadeOut->Reset();
        // If the opening fade had reached 0.25 when Hide ran, the counter starts at 0.75 × 200 =
        // 150 ms. The close then runs from 0.25 down instead of jumping to fully shown.
        FadeOut->Counter = (1 - shown) * FadeOut->Length[0];
    }
    if (FadeIn) {
        FadeIn->Active = 0;
    }
    // Without a closing fade the menu shuts at once; otherwise Logic clears Active when the fade
    // runs out.
    if (!FadeOut) {
        Active = false;
    }
    FlushKeysAndMouse();
    return 0;
}

void TGameMenu::Logic() {
    if (Active) {
        if (FadeIn) {
            FadeIn->Manage();
        }
        if (Closing()) {
            FadeOut->Manage();
            if (!FadeOut->Active) {
                Active = false;
            }
        }
    }
    // Escape is ignored while the menu is closing. Either way, the buttons are not handled in that
    // frame.
    if (GameKeyHit(VK::Escape)) {
        if (!Active) {
            Show(true);
        } else if (!Closing()) {
            Game.EscapeSoundPlay();
            Hide();
        }
        return;
    }
    if (Active && !Closing() && Menu) {
        ManageButtons();
    }
}

void TGameMenu::ManageButtons() {
    Menu->Manage(0, 0);
    if (Menu->Clicked("resume")) {
        Hide();
    } else if (Menu->Clicked("restartpuzzle")) {
        GameGUI.RestartInput = CreateYesNoDialog(Text("Restart Puzzle"));
    } else if (Menu->Clicked("shufflepuzzle")) {
        GameGUI.ShuffleInput = CreateYesNoDialog(Text("Reshuffle Puzzle"));
    } else if (Menu->Clicked("helpsmall")) {
        Visit(InGameLinks.VisitHelp);
    } else if (Menu->Clicked("optionssmall")) {
        Visit(InGameLinks.VisitOptions);
    } else if (Menu->Clicked("savegame")) {
        // Saving is offered only while the puzzle is unsolved; on a solved puzzle the click does
        // nothing.
        if (!State.stateFinished) {
            GameGUI.SaveGameNameInput = CreateTextInputDialog(1, Text("Enter Save Name"));
        }
    } else if (Menu->Clicked("backtomenu")) {
        GameGUI.QuitInput = CreateYesNoDialog(Text("Exit Playing"));
    }
}

void TGameMenu::Visit(const std::function<bool()>& switchScreen) {
    // The timer stands while the menu is open; keep what it shows for the way back.
    const int shown = PuzzleElapsedTime();
    // If the link is unset or the switch is refused, the menu stays open and ClockTime is left as
    // it was.
    if (!switchScreen || !switchScreen()) {
        return;
    }
    ClockTime = shown;
    Hide();
}

void TGameMenu::ResumeAfterVisit() {
    const int now = platform::MilliSecs();
    // For example, with ClockTime at 90000 and now at 500000, the start becomes 410000, so the
    // timer reads 90 s again however long the player was away.
    PuzzleStartTime = now - ClockTime;
    // A solved puzzle keeps its final time standing; an unsolved one runs on from where it was.
    PuzzleStopTime = State.stateFinished ? now : 0;
    Active = false;
    if (FadeIn) {
        FadeIn->Active = 0;
    }
    if (FadeOut) {
        FadeOut->Active = 0;
    }
    if (InGameLinks.ForgetInterruption) {
        InGameLinks.ForgetInterruption();
    }
}

void TGameMenu::Draw() {
    if (!Active) {
        return;
    }
    const float shown = Visibility();
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(0, 0, 0);
    // At half visibility the black veil is drawn at 0.35 alpha.
    platform::SetAlpha(VeilAlpha * shown);
    platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(shown);
    if (auto backdrop = ImageBank ? ImageBank->Find("menu") : nullptr) {
        backdrop->Draw(ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    }
    if (Menu) {
        Menu->SetAlpha(shown);
        Menu->Draw(0, 0);
    }
    // Alpha is reset so that later drawing is not faded.
    platform::SetAlpha(1);
}
