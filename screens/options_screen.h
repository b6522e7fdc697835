#pragma once
// The options screen: music and sound volume, full screen, timer, clue numbers, Jigsaw
// highlighting and the play background. Every change is saved at once. Reached from the title
// screen and from the in-game menu; "ok" and Escape lead back to where it was entered from.

#include "screens/front_end.h"
#include "shell/game.h"

#include <memory>

class TButton;
class TGameSound;
class TSlider;

class TOptionsScreen : public TPanelScreen {
public:
    static constexpr int TestSoundEveryMs = 250;

    int EntryMark = frontend::FromTitle;
    std::shared_ptr<TSlider> MusicSlider, SoundSlider;

    TOptionsScreen() { name = "options"; }

    void Load() override;
    void LoadBackgroundButton();
    void Logic() override;
    void GoBack();
    void Draw() override;
    void ClickSound();
    int SetEscDestination() override;
    bool HoldsPuzzle() const override { return EntryMark == frontend::FromGame; }
    void Kill() override;

    // The option switches and the background cycle, as their buttons do them.
    void ToggleFullScreen();
    void ToggleTimer();
    void ToggleClue();
    void ToggleJigsawHighlight();
    void CycleBackground();
    void SetMusicVolume(int volume);
    void SetSoundVolume(int volume);

private:
    void ManageSliders();
    void ServeButtons();
    void SetToggle(const char* name, bool on);
    void DrawLabels();
    int lastTestSound_ = -100000;
    ChannelPtr testChannel_;
};

// Leads to the options screen; entryMark says where "ok" returns to (frontend::FromTitle or
// frontend::FromGame). False while the screen does not exist or a fade is already running.
bool ShowOptionsScreenFrom(int entryMark);

// Where "ok" or Escape on options or help go: the title screen, or back into the puzzle.
void ReturnFromFrontScreen(int entryMark);
