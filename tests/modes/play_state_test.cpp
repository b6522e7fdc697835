// The play controller's small pieces: the puzzle timer and its text, the play-state flags, the
// modes GamePlay.Init creates, and the options kept in the settings file.

#include "modes/game_mode_cipher.h"
#include "modes/game_mode_editor.h"
#include "modes/game_mode_fillin.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/game_play.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "shell/game_settings.h"

#include <gtest/gtest.h>

namespace {

// FormatPuzzleTime and the timer work in milliseconds.
constexpr int Minute = 60 * 1000;
constexpr int Second = 1000;

// Time is cut to whole seconds and minutes are shown modulo 100, so 123 minutes reads 23. Negative
// input shows as zero.
TEST(PuzzleTimeText, MinutesAndSecondsAsTwoDigitsEach) {
    struct Case {
        int ms;
        const char* text;
    } cases[] = {
        {0, "00:00"},
        {999, "00:00"}, // whole seconds only
        {7 * Minute + 5 * Second, "07:05"},
        {59 * Minute + 59 * Second, "59:59"},
        {99 * Minute + 59 * Second + 999, "99:59"},
        {100 * Minute + 7 * Second, "00:07"}, // minutes above 99 keep their last two digits
        {123 * Minute, "23:00"},
        {-5 * Second, "00:00"}, // a clock that ran backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(FormatPuzzleTime(c.ms), c.text);
    }
}

TEST(PuzzleTimer, StopsFreezesAndResumesWhereItStood) {
    // The virtual clock starts at 50000 ms, so the timer works from a nonzero base rather than
    // from 0.
    platform::UseVirtualClock(50000);
    StartPuzzleTimer();
    platform::AdvanceVirtualClock(3 * Minute + 10 * Second);
    EXPECT_EQ(PuzzleTimeText(), "03:10");

    StopPuzzleTimer();
    platform::AdvanceVirtualClock(5 * Minute); // the menu is open
    EXPECT_EQ(PuzzleTimeText(), "03:10");

    // Resume clears PuzzleStopTime and carries on from the frozen value. Five stopped minutes plus
    // 2 s of running give 03:12.
    ResumePuzzleTimer();
    EXPECT_EQ(PuzzleStopTime, 0);
    platform::AdvanceVirtualClock(2 * Second);
    EXPECT_EQ(PuzzleTimeText(), "03:12");

    // Start, unlike Resume, restarts from zero.
    StartPuzzleTimer();
    EXPECT_EQ(PuzzleElapsedTime(), 0);
}

// Each TState operation sets all four flags to the values in its row. Starting from all set shows
// which ones it clears. No operation touches isMakingLevel or isReShuffling.
TEST(PlayState, OperationsSetAndClearTheirFlags) {
    struct Case {
        const char* name;
        void (TState::*operation)();
        bool custom, building, finished, disable;
    } cases[] = {
        // Every case starts from all flags set.
        {"Clear", &TState::Clear, false, false, false, true},
        {"StartCustom", &TState::StartCustom, true, false, false, true},
        {"StopCustom", &TState::StopCustom, false, true, true, true},
        {"StartBuildingLevel", &TState::StartBuildingLevel, false, true, false, true},
        {"StopBuildingLevel", &TState::StopBuildingLevel, true, false, true, false},
        {"StartFinished", &TState::StartFinished, false, false, true, true},
        {"StopFinished", &TState::StopFinished, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TState state;
        state.stateCustomMode = state.stateBuildingLevel = state.stateFinished = true;
        state.disableButtons = true;
        (state.*c.operation)();
        EXPECT_EQ(state.stateCustomMode, c.custom);
        EXPECT_EQ(state.stateBuildingLevel, c.building);
        EXPECT_EQ(state.stateFinished, c.finished);
        EXPECT_EQ(state.disableButtons, c.disable);
        EXPECT_FALSE(state.isMakingLevel);
        EXPECT_FALSE(state.isReShuffling);
    }
}

class GamePlayInitTest : public ::testing::Test {
protected:
    // GamePlay and State are globals shared with every other test, so they are reset here.
    void TearDown() override {
        GamePlay.GameMode = nullptr;
        State = TState{};
    }
};

// Init makes the mode class for the code and stores the code in GameType and SelectedGameMode. It
// clears stateFinished and leaves stateCustomMode set only for the editor. Both flags are set
// before each case, so both are seen to be written.
TEST_F(GamePlayInitTest, EachCodeMakesItsModeAndOnlyTheEditorSetsCustom) {
    struct Case {
        int code;
        bool (*isRightClass)(TGameMode*);
        bool custom;
    } cases[] = {
        {gametype::Editor, [](TGameMode* m) { return !!dynamic_cast<TGameModeEditor*>(m); }, true},
        {gametype::Fillin, [](TGameMode* m) { return !!dynamic_cast<TGameModeFillin*>(m); }, false},
        {gametype::Jigsaw, [](TGameMode* m) { return !!dynamic_cast<TGameModeJigsaw*>(m); }, false},
        {gametype::Cipher, [](TGameMode* m) { return !!dynamic_cast<TGameModeCipher*>(m); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        State.stateCustomMode = true;
        State.stateFinished = true;
        GamePlay.Init(c.code);
        ASSERT_TRUE(GamePlay.GameMode);
        EXPECT_TRUE(c.isRightClass(GamePlay.GameMode.get()));
        EXPECT_EQ(GamePlay.GameMode->GameType, c.code);
        EXPECT_EQ(GamePlay.SelectedGameMode, c.code);
        EXPECT_EQ(State.stateCustomMode, c.custom);
        EXPECT_FALSE(State.stateFinished);
        // The three play modes share the common play behaviour; the editor does not.
        EXPECT_EQ(dynamic_cast<TPlayMode*>(GamePlay.GameMode.get()) != nullptr,
                  c.code != gametype::Editor);
    }
}

TEST_F(GamePlayInitTest, AnUnknownCodeKeepsTheModeAndStoresTheCode) {
    GamePlay.Init(gametype::Jigsaw);
    auto jigsaw = GamePlay.GameMode;
    // With a code no case matches, the mode object stays the same one, but SelectedGameMode still
    // takes the code.
    GamePlay.Init(9);
    EXPECT_EQ(GamePlay.GameMode, jigsaw);
    EXPECT_EQ(GamePlay.SelectedGameMode, 9);
}

// With no mode, Logic and Draw return 0 and ActiveCrossword gives nullptr.
TEST_F(GamePlayInitTest, ControllerLogicAndDrawWithoutAModeDoNothing) {
    GamePlay.GameMode = nullptr;
    EXPECT_EQ(GamePlay.Logic(), 0);
    EXPECT_EQ(GamePlay.Draw(), 0);
    EXPECT_EQ(GamePlay.ActiveCrossword(), nullptr);
}

TEST(GamePlayOptions, CopiedFromAndToTheSettings) {
    // GameSettings is global; it is saved here, put back at the end, and GamePlay is synced to it
    // again.
    const TGameSettings saved = GameSettings;
    // The expectations read these five values as ShowTimer 0, FirstRun 0, BackgroundType 4,
    // FillinHighlight 0 and JigsawHighlight 1.
    GameSettings = TGameSettings{0, 0, 4, 0, 1};
    GamePlayOptionsFromSettings();
    EXPECT_FALSE(GamePlay.ShowTimer);
    EXPECT_FALSE(GamePlay.FirstRun);
    EXPECT_EQ(GamePlay.BackgroundType, 4);
    EXPECT_FALSE(GamePlay.FillinHighlight);
    EXPECT_TRUE(GamePlay.JigsawHighlight);

    GamePlay.ShowTimer = true;
    GamePlay.BackgroundType = 2;
    GamePlay.JigsawHighlight = false;
    GamePlayOptionsToSettings();
    EXPECT_EQ(GameSettings.ShowTimer, 1);
    EXPECT_EQ(GameSettings.BackgroundType, 2);
    EXPECT_EQ(GameSettings.JigsawHighlight, 0);
    // FillinHighlight was left false, so 0 here shows it is copied back as well.
    EXPECT_EQ(GameSettings.FillinHighlight, 0);

    GameSettings = saved;
    GamePlayOptionsFromSettings();
}

} // namespace
