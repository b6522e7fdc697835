/*
 * Runs the options panel. Load builds two volume sliders, one toggle per Toggles row, a
 * background-cycle button and ok. Logic passes slider moves and button clicks to setters that save
 * at once. Toggles drives both the button placement in Load and the labels in DrawLabels, so its
 * order must match the states array. ShowOptionsScreenFrom sets EntryMark on entry, and ok or
 * Escape then returns to the title screen or into the game.
 */
#include "screens/options_screen.h"

#include "modes/game_play.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/game_text.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/menu.h"
#include "toolkit/random.h"
#include "toolkit/slider.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toggle_helpers.h"
#include "toolkit/toolkit_globals.h"

#include <string>

namespace {
// Layout on the panel: sliders and the background choice on the left, switches on the right.
constexpr float LeftX = 150, RightLabelX = 560, ToggleX = 800;
constexpr float MusicY = 175, SoundY = 275, BackgroundY = 375;
constexpr float SliderDrop = 34; // slider below its label
constexpr float ToggleTop = 175, ToggleStep = 90;
constexpr float OkY = 622;
constexpr int BackgroundCount = 5;

// Falls back to the key itself when no text table exists, unlike the empty string the level and
// play screens use.
std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

// Null when OptionsScreen is not a TOptionsScreen.
std::shared_ptr<TOptionsScreen> TheOptionsScreen() {
    return std::dynamic_pointer_cast<TOptionsScreen>(OptionsScreen);
}

// Copies the play options into the game settings and writes the file.
void SaveGameOptions() {
    GamePlayOptionsToSettings();
}

struct ToggleRow {
    const char* button;
    const char* labelKey;
};
// The row index sets each button's y through ToggleY, and the order must match the states array in
// Load.
const ToggleRow Toggles[] = {{"fullscreen", "Options Fullscreen Field"},
                             {"showtimer", "Options Time Field"},
                             {"showclue", "Options Clue Field"},
                             {"showjigsawhighlight", "Options Jigsaw Highlight Field"}};

// For example, row 2 is 175 + 90*2 = 355.
float ToggleY(int row) {
    return ToggleTop + ToggleStep * static_cast<float>(row);
}
} // namespace

bool ShowOptionsScreenFrom(int entryMark) {
    auto screen = TheOptionsScreen();
    if (!screen || Game.Fading()) {
        return false;
    }
    // Set before the fade, so ok and Escape know where to return.
    screen->EntryMark = entryMark;
    return FadeToScreen(screen);
}

void ReturnFromFrontScreen(int entryMark) {
    if (entryMark == frontend::FromGame && GameScreen) {
        // The game is resumed only when the fade to the game screen actually started. Without a
        // game screen, this falls through to the title.
        if (FadeToScreen(GameScreen) && ResumeGameFromFrontScreen) {
            ResumeGameFromFrontScreen();
        }
        return;
    }
    FadeToScreen(TitleScreen);
}

void TOptionsScreen::Load() {
    LoadPanel("optionsheader");
    MusicSlider = TSlider::CreateSpecial("slider", "marker", LeftX, MusicY + SliderDrop, 12,
                                         "musicslider", 8);
    MusicSlider->SetValue(Game.MusicVolume);
    SoundSlider = TSlider::CreateSpecial("slider", "marker", LeftX, SoundY + SliderDrop, 12,
                                         "soundslider", 8);
    SoundSlider->SetValue(Game.SoundVolume);

    // Same order as Toggles.
    const bool states[] = {Game.FullScreen != 0, GamePlay.ShowTimer, GamePlay.ShowClue,
                           GamePlay.JigsawHighlight};
    int row = 0;
    for (const auto& toggle : Toggles) {
        auto button = AddToggleButton(*Menu, states[row] ? 1 : 0, toggle.button);
        button->MoveTo(ToggleX, ToggleY(row));
        ++row;
    }
    auto background = Menu->AddQuick("background0", "backgroundcycle");
    background->MoveTo(LeftX + 62, BackgroundY + 30);
    LoadBackgroundButton();
    auto ok = Menu->AddQuick("oksmall", "ok");
    ok->MoveTo(static_cast<float>(ScreenWidth - ok->w) / 2, OkY);
}

void TOptionsScreen::LoadBackgroundButton() {
    auto button = Menu->FindButton("backgroundcycle");
    if (!button) {
        return;
    }
    // Types 0 to 5 give images background0 to background5, plus an "MO" image for mouse-over.
    const std::string image = "background" + std::to_string(GamePlay.BackgroundType);
    // Load may move and rename the button, so its position, name and the menu's sounds are
    // restored afterwards.
    const float keptX = button->x, keptY = button->y;
    button->Load(image, image + "MO", "", "", 0, 0, 1);
    button->SetName("backgroundcycle");
    button->GivenName = "backgroundcycle";
    button->MoveTo(keptX, keptY);
    button->SoundMouseOver = Menu->SoundMouseOver;
    button->SoundClick = Menu->SoundClick;
}

void TOptionsScreen::Kill() {
    MusicSlider.reset();
    SoundSlider.reset();
    TPanelScreen::Kill();
}

void TOptionsScreen::SetToggle(const char* buttonName, bool on) {
    if (auto button = Menu ? Menu->FindButton(buttonName) : nullptr) {
        SetToggleState(*Menu, *button, on ? 1 : 0);
    }
}

void TOptionsScreen::ToggleFullScreen() {
    Game.ToggleFullScreen(); // saves the framework settings
    SetToggle("fullscreen", Game.FullScreen != 0);
}

void TOptionsScreen::ToggleTimer() {
    GamePlay.ShowTimer = !GamePlay.ShowTimer;
    SaveGameOptions();
    SetToggle("showtimer", GamePlay.ShowTimer);
}

void TOptionsScreen::ToggleClue() {
    GamePlay.ShowClue = !GamePlay.ShowClue;
    SaveGameOptions();
    SetToggle("showclue", GamePlay.ShowClue);
}

void TOptionsScreen::ToggleJigsawHighlight() {
    GamePlay.JigsawHighlight = !GamePlay.JigsawHighlight;
    SaveGameOptions();
    SetToggle("showjigsawhighlight", GamePlay.JigsawHighlight);
}

void TOptionsScreen::CycleBackground() {
    // Cycles 0 to 5, so 5 wraps to 0.
    GamePlay.BackgroundType = (GamePlay.BackgroundType + 1) % (BackgroundCount + 1);
    SaveGameOptions();
    // Type 0 shows a random image: for example gamescreen4 now, and perhaps another next time.
    // Type 3 always shows gamescreen3.
    const int shown =
        GamePlay.BackgroundType == 0 ? Rand(1, BackgroundCount) : GamePlay.BackgroundType;
    if (GameScreen) {
        if (auto image = ImageBank->FindTImage("gamescreen" + std::to_string(shown))) {
            GameScreen->Image = image;
        }
    }
    if (Menu) {
        LoadBackgroundButton();
    }
}

void TOptionsScreen::SetMusicVolume(int volume) {
    // At 0 the music is stopped and its flag cleared; moving above 0 turns it back on. The volume
    // is set in every case.
    if (volume > 0 && Game.Music == 0) {
        Game.MusicOn();
    } else if (volume == 0 && Game.Music != 0) {
        Game.MusicStop(); // at the bottom of the scale the music is off; moving up restarts it
        Game.Music = 0;
    }
    Game.MusicSetVolume(volume, 1);
}

void TOptionsScreen::SetSoundVolume(int volume) {
    if (volume > 0 && Game.Sound == 0) {
        Game.SoundOn();
    } else if (volume == 0 && Game.Sound != 0) {
        Game.SoundOff();
    }
    Game.SoundSetVolume(volume, 1);
}

void TOptionsScreen::ClickSound() {
    const int now = static_cast<int>(platform::MilliSecs());
    // At most one test click per 250 ms. lastTestSound_ starts far in the past, so the first move
    // plays at once.
    if (now - lastTestSound_ < TestSoundEveryMs || !Menu) {
        return;
    }
    lastTestSound_ = now;
    PlayWidgetSound(Menu->SoundClick, testChannel_);
}

void TOptionsScreen::ManageSliders() {
    // Acts only when Manage reports a move and the value differs from the stored volume. Only the
    // sound slider plays a test click.
    if (MusicSlider->Manage() && MusicSlider->Value != Game.MusicVolume) {
        SetMusicVolume(MusicSlider->Value);
    }
    if (SoundSlider->Manage() && SoundSlider->Value != Game.SoundVolume) {
        SetSoundVolume(SoundSlider->Value);
        ClickSound();
    }
}

void TOptionsScreen::ServeButtons() {
    if (Menu->Clicked("ok")) {
        GoBack();
    } else if (Menu->Clicked("fullscreen")) {
        ToggleFullScreen();
    } else if (Menu->Clicked("showtimer")) {
        ToggleTimer();
    } else if (Menu->Clicked("showclue")) {
        ToggleClue();
    } else if (Menu->Clicked("showjigsawhighlight")) {
        ToggleJigsawHighlight();
    } else if (Menu->Clicked("backgroundcycle")) {
        CycleBackground();
    }
}

void TOptionsScreen::Logic() {
    Particles.Manage();
    // The menu keeps animating during a fade, but sliders and clicks are ignored until the fade
    // ends.
    Menu->Manage(0, 0);
    if (Game.Fading()) {
        return;
    }
    ManageSliders();
    ServeButtons();
}

void TOptionsScreen::GoBack() {
    SaveGameOptions();
    ReturnFromFrontScreen(EntryMark);
}

int TOptionsScreen::SetEscDestination() {
    // Escape is "ok": the framework starts the fade, so only the destination is chosen here.
    SaveGameOptions();
    Game.DestinationTScreen =
        EntryMark == frontend::FromGame && GameScreen ? GameScreen : TitleScreen;
    // Resumed here, because the framework, not ReturnFromFrontScreen, runs the fade for Escape.
    if (Game.DestinationTScreen == GameScreen && ResumeGameFromFrontScreen) {
        ResumeGameFromFrontScreen();
    }
    return 0;
}

void TOptionsScreen::DrawLabels() {
    SetTextShadow(2, 2, 0.6f);
    platform::SetImageFont(TextFont25);
    platform::SetColor(247, 241, 225);
    DrawTextLeft(Text("Options Music Field"), LeftX, MusicY, 1, 1);
    DrawTextLeft(Text("Options Sound Field"), LeftX, SoundY, 1, 1);
    DrawTextLeft(Text("Options Background Field"), LeftX, BackgroundY, 1, 1);
    int row = 0;
    for (const auto& toggle : Toggles) {
        // Raised 10 pixels so the label lines up with its toggle button.
        DrawTextLeft(Text(toggle.labelKey), RightLabelX, ToggleY(row) + 10, 1, 1);
        ++row;
    }
    platform::SetColor(255, 255, 255);
}

void TOptionsScreen::Draw() {
    DrawPanel();
    DrawLabels();
    MusicSlider->Draw();
    SoundSlider->Draw();
    Menu->Draw(0, 0);
}
