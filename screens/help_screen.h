#pragma once
// The help screen: one illustrated page for each play mode. Reached from the title screen and
// from the in-game menu (then it opens on the page of the mode being played); "ok" and Escape
// lead back to where it was entered from.

#include "screens/front_end.h"

class THelpScreen : public TPanelScreen {
public:
    static constexpr float PictureX = 247, PictureY = 370;
    static constexpr float TextX = 350, TextY = 195;
    static constexpr float TextWidth = 560;

    int EntryMark = frontend::FromTitle;
    int Page = 2; // the game type shown: 2 Fill-in, 3 Jigsaw, 4 Cipher

    THelpScreen() { name = "help"; }

    void Load() override;
    void Logic() override;
    void GoBack();
    void Draw() override;
    int SetEscDestination() override;
    bool HoldsPuzzle() const override { return EntryMark == frontend::FromGame; }

    static const char* PictureName(int page);
    static const char* TextKey(int page);
};

// Leads to the help screen; from the game it opens on the page of the mode being played.
bool ShowHelpScreenFrom(int entryMark);
