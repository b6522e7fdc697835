#pragma once
// The screen a puzzle is played on: one of five backgrounds (cross-fading to the next every five
// minutes when the player lets them rotate), the puzzle timer, the in-game interface and menu
// over the play mode, the victory shower and the generating overlay.

#include "screens/backdrop_layer.h"
#include "shell/screen.h"

#include <memory>

class TCrossFade;
class TGameImage;

class TGameScreen : public TScreen {
public:
    static constexpr int BackgroundCount = 5;
    static constexpr int RotateEveryMs = 300000; // five minutes
    static constexpr int CrossFadeMs = 2000;
    static constexpr int TimerX = 881, TimerY = 15;

    // What interrupts the puzzle's time.
    enum Interruption { NoInterruption = -1, ByPause = 0, BySuspension = 1, ByMenu = 2 };

    int LastImage = 1;                      // number of the background shown, 1 to 5
    std::shared_ptr<TGameImage> Background; // "gamescreen" + LastImage
    std::shared_ptr<TCrossFade> CrossFade;
    int LastFade = 0; // clock value of the last background change
    int LastMouseZ = 0;
    int LastTime = 0; // clock value at which the current interruption began; 0 = none recorded
    int DidPauseOrSuspend = NoInterruption;
    int NextBurstTime = 0;   // clock value of the next victory burst; 0 = at once
    TBackdropLayer Backdrop; // the background with the word boxes composed over it

    // Wires the in-game interface to the screens around it (see TInGameLinks).
    TGameScreen();

    void Load() override;
    void Start() override;
    void Logic() override;
    void Draw() override;
    bool HoldsPuzzle() const override { return true; }
    void Kill() override;

    // Takes the time away from play out of the puzzle time: pauses, suspension and the open
    // in-game menu stop the timer, and their end lets it run on.
    void AccountInterruptions(int now);
    void ForgetInterruption();
    // Switches to background number n (1 to 5), cross-fading from the current one when asked.
    void SetBackground(int n, bool crossFade);

private:
    void ManageVictoryEffects();
    void StartVictoryBurst();
    void RotateBackground(int now);
    void DrawFrame();
    void DrawBackground();
    void DrawTimer();
    bool InterruptionOver() const;
};
