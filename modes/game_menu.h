#pragma once
// The in-game menu: a veiled overlay over the puzzle with resume, restart, new puzzle, help,
// options, save and back. Escape opens and closes it; while it is open the puzzle's timer stands
// and the play mode gets no logic.

#include "shell/screen.h"

#include <functional>
#include <memory>

class TAnimation;
class TGameSound;

class TGameMenu : public TScreen {
public:
    bool Active = false;    // the menu is open (until its closing fade ends)
    bool MouseState = true; // whether the pointer was visible when the menu opened
    std::shared_ptr<TGameSound> ActivateSound, DeactivateSound;
    std::shared_ptr<TAnimation> FadeIn, FadeOut; // 200 ms each
    int ClockTime = 0; // puzzle time kept while the player visits the help or options screen

    void Load() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int Show(bool playSound);
    int Hide();

    // The help and options screens call this when they lead back to the puzzle: the time spent
    // away is not counted, the menu is closed and the game screen forgets the interruption.
    void ResumeAfterVisit();

    // How much of the menu shows: 0 closed .. 1 fully open.
    float Visibility() const;
    bool Closing() const;

private:
    void ManageButtons();
    void Visit(const std::function<bool()>& switchScreen);
};

extern TGameMenu GameMenu;
