/*
 * Tests the mode-choice play screen: Start forgets the last level, each button leads to its
 * screen, the buttons are laid out in a row, Escape leads to the title, and Shift+F10 opens the
 * editor. PlayScreenTest swaps the title, game and three level-screen globals for blank screens,
 * so that destination checks compare pointers. It then opens a TPlayScreen with Load and Start.
 * TearDown kills that screen and restores the five globals, the editor State and both Shift keys.
 */
#include "level_test_support.h"

#include "modes/game_mode_editor.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/crossword.h"
#include "screens/play_screen.h"
#include "screens/screen_registry.h"
#include "toolkit/button.h"
#include "toolkit/menu.h"

#include <gtest/gtest.h>

using namespace level_test;

namespace {

class PlayScreenTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        ImageBank->Images["PARTICLE1"] = ImageBank->Find("check");
        // The order of the saved screens fixes the indices 0 to 4 used in TearDown.
        saved = {TitleScreen, GameScreen, FillinPlayScreen, JigsawPlayScreen, CipherPlayScreen};
        for (auto* screen :
             {&TitleScreen, &GameScreen, &FillinPlayScreen, &JigsawPlayScreen, &CipherPlayScreen}) {
            *screen = std::make_shared<TScreen>();
        }
        play = std::make_shared<TPlayScreen>();
        play->Load();
        play->Start();
        Game.GameFade.Active = 0; // past the fade-in
    }
    void TearDown() override {
        play->Kill();
        TitleScreen = saved[0];
        GameScreen = saved[1];
        FillinPlayScreen = saved[2];
        JigsawPlayScreen = saved[3];
        CipherPlayScreen = saved[4];
        // The Shift+F10 test sets custom mode in State, so State is reset to keep later tests from
        // inheriting it.
        State = TState();
        KeysDown[VK::LShift] = KeysDown[VK::RShift] = 0;
        FrontEndTest::TearDown();
    }

    std::shared_ptr<TPlayScreen> play;
    std::vector<std::shared_ptr<TScreen>> saved;
};

TEST_F(PlayScreenTest, StartForgetsTheLastLevel) {
    GamePlay.CurrentLevel = "profiles/mine.layout";
    GamePlay.IsCustomLevel = true;
    play->Start();
    EXPECT_EQ(GamePlay.CurrentLevel, "");
    EXPECT_FALSE(GamePlay.IsCustomLevel);
    EXPECT_EQ(play->name, "play");
}

TEST_F(PlayScreenTest, EachModeButtonLeadsToItsLevelScreen) {
    struct Case {
        const char* button;
        std::shared_ptr<TScreen>* destination;
    };
    for (const Case& c : {Case{"fillin", &FillinPlayScreen}, Case{"jigsaw", &JigsawPlayScreen},
                          Case{"cipher", &CipherPlayScreen}, Case{"back", &TitleScreen}}) {
        // Each case clears the fade and the destination, so the previous button's press cannot
        // carry over.
        Game.GameFade.Active = 0;
        Game.DestinationTScreen.reset();
        auto button = play->Menu->FindButton(c.button);
        ASSERT_TRUE(button) << c.button;
        PressButton(*button);
        play->Logic();
        Release();
        EXPECT_EQ(Game.DestinationTScreen, *c.destination) << c.button;
    }
}

TEST_F(PlayScreenTest, ModeButtonsSitInARowAboveBack) {
    auto fillin = play->Menu->FindButton("fillin");
    auto cipher = play->Menu->FindButton("cipher");
    auto back = play->Menu->FindButton("back");
    EXPECT_EQ(fillin->y, cipher->y);
    EXPECT_LT(fillin->x, cipher->x);
    // The back button sits on its own at y 570, below the row of mode buttons.
    EXPECT_EQ(back->y, 570);
}

TEST_F(PlayScreenTest, EscapeLeadsToTheTitle) {
    play->SetEscDestination();
    EXPECT_EQ(Game.DestinationTScreen, TitleScreen);
}

TEST_F(PlayScreenTest, ShiftF10OpensTheEditorOnAnEmptyLayout) {
    // F10 without a Shift key sets no destination.
    KeyHits[VK::F10] = 1; // without Shift: nothing
    play->Logic();
    EXPECT_FALSE(Game.DestinationTScreen);

    // Holding the right Shift key is enough; TearDown clears both Shift keys.
    KeysDown[VK::RShift] = 1;
    KeyHits[VK::F10] = 1;
    play->Logic();
    EXPECT_EQ(Game.DestinationTScreen, GameScreen);
    EXPECT_EQ(GamePlay.SelectedGameMode, gametype::Editor);
    EXPECT_TRUE(State.stateCustomMode);
    auto editor = std::dynamic_pointer_cast<TGameModeEditor>(GamePlay.GameMode);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->Crossword);
    // The editor starts on an empty layout, with zero non-empty cells.
    EXPECT_EQ(editor->Crossword->GetNonEmptyCellCount(), 0);
    EXPECT_TRUE(editor->Crossword->IsLevelEditor);
}

} // namespace
