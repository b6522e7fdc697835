/*
 * Provides a test base for the in-game interface: a headless display opened once per suite, and
 * per test the game's globals pointed at a temporary profile folder, a virtual clock, freshly
 * loaded interface images and a FakeMode whose finish and reset the test controls. The mode gets a
 * best-time table filled with default entries, and a completion link that only records its calls.
 * Tests drive the interface through Frames, which runs the interface logic, then the menu logic
 * unless buttons are disabled, then clears the mouse buttons. Press and Answer act on buttons
 * through the pointer, as a player would. TearDown resets the shared globals so no state carries
 * over into the next test.
 */
#pragma once
// Shared set-up for the in-game interface tests: a headless display, the game's own button art,
// a private profile folder, a virtual clock, and a play mode whose finish the test decides.

#include "modes/game_gui.h"
#include "modes/game_menu.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/highscore_list.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "shell/profile.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gui_test {

// A play mode without a grid: it is finished when the test says so.
class FakeMode : public TGameMode {
public:
    bool finished = false;
    int resets = 0;
    std::string initPath;
    std::shared_ptr<TCrosswordHighScoreList> table;

    // The test's flag becomes the 1 or 0 the game reads as finished or not.
    int IsGameFinished() override { return finished ? 1 : 0; }
    std::shared_ptr<TCrosswordHighScoreList> GetHighscoreList() override { return table; }
    // Records the path and sets the current level and custom flag, then clears State and reports
    // Ready, so tests can check which layout going on loaded.
    int Init(const std::string& levelPath, int isCustom) override {
        initPath = levelPath;
        GamePlay.CurrentLevel = levelPath;
        GamePlay.IsCustomLevel = isCustom != 0;
        finished = false;
        State.Clear();
        return generation::Ready;
    }
    // Counts restarts so tests can check that a confirmed restart reached the mode.
    int Reset() override {
        ++resets;
        finished = false;
        State.Clear();
        return 0;
    }
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is kept in a
        // mutable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "lm-gui-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends in a slash so callers can append file names directly.
    std::string Path() const { return path_ + "/"; }

private:
    std::string path_;
};

class InGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    static void TearDownTestSuite() { platform::ShutdownVideo(); }

    void SetUp() override {
        // The path is relative, so the check depends on the working directory the tests run from.
        if (!std::filesystem::exists("data/menus/nextpuzzle.png")) {
            GTEST_SKIP() << "the generated art is not built";
        }
        platform::UseVirtualClock(1000);
        Game.DataPrefix = "";
        Game.SetDefaultPaths();
        Game.ProfilePath = profiles.Path();
        Game.ProfileName = "Ann";
        PlayerProfile.reset();
        Game.Mouse->Active = 1;
        Game.Mouse->ClearButtons();
        Game.GameFade.Active = 0;
        Game.Channels.reset();
        Game.FixedRateLogic.Framerate = 200;
        Game.FixedRateLogic.CalcMS();
        Delta = 1;
        DialogMenuSoundMO.clear();
        DialogMenuSoundClick.clear();
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath("data/graphics/");
        for (const char* name : {"input", "inputlong", "helptextback", "menu"}) {
            ImageBank->Load(name, "", -1, 1);
        }
        GameText.reset(); // texts then read as their keys

        mode = std::make_shared<FakeMode>();
        mode->GameType = gametype::Fillin;
        mode->table = std::make_shared<TCrosswordHighScoreList>();
        mode->table->Create("fillin", 10);
        // Fills every place with the default time, so any quicker solve gets a place and a
        // message.
        for (int i = 0; i < TCrosswordHighScoreList::numPositions; ++i) {
            mode->table->Add("Empty", TCrosswordHighScoreList::DefaultTime);
        }
        State = TState();
        GamePlay.GameMode = mode;
        GamePlay.SelectedGameMode = gametype::Fillin;
        GamePlay.CurrentLevel = "layouts/normal/007.layout";
        GamePlay.IsCustomLevel = false;
        InGameLinks = TInGameLinks();
        // Only records the call, so tests that do not replace it write no completion files.
        InGameLinks.MarkLevelCompleted = [this](const std::string& path, int type, bool custom) {
            marks.push_back({path, type, custom});
        };
        // The timer starts last, so puzzle time counts from the clock value set above.
        GameGUI.Load();
        GameGUI.Start();
        GameMenu.Load();
        StartPuzzleTimer();
    }

    void TearDown() override {
        // These are globals that outlive each test, so they are replaced with fresh objects here.
        GameGUI = TGameGUI();
        GameMenu.Kill();
        GamePlay.GameMode.reset();
        InGameLinks = TInGameLinks();
        State = TState();
        ImageBank.reset();
    }

    // Logic frames of the interface, the menu and play, in the game screen's order.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameGUI.Logic();
            // As in the game screen, the menu gets no logic while buttons are disabled, such as
            // while a modal question is open.
            if (!State.disableButtons) {
                GameMenu.Logic();
            }
            // Clearing after each frame makes a press count for one frame only.
            Game.Mouse->ClearButtons();
        }
    }

    // Presses the named in-game button the way the player would and runs one frame.
    static bool Press(const std::string& name) {
        for (const auto& button : InGamePressableButtons()) {
            // Only visible and active buttons can be pressed; if none matches, Press returns false
            // and runs no frame.
            if (button->name == UpperName(name) && button->visible && button->Active) {
                // Puts the pointer at the button's centre: its position plus offset plus half its
                // size.
                Game.Mouse->x = static_cast<int>(button->x + button->offx) + button->w / 2;
                Game.Mouse->y = static_cast<int>(button->y + button->offy) + button->h / 2;
                Game.Mouse->b1 = Game.Mouse->h1 = 1;
                Game.Mouse->CalcButtonTotals();
                Frames(1);
                return true;
            }
        }
        return false;
    }

    // Presses a dialog's button and lets the dialog finish closing.
    static bool Answer(const std::string& name) {
        if (!Press(name)) {
            return false;
        }
        Frames(200);
        return true;
    }

    // Unlike Press, this ignores the visible and active flags and only asks whether the button is
    // in the pressable list.
    static bool Pressable(const std::string& name) {
        for (const auto& button : InGamePressableButtons()) {
            if (button->name == UpperName(name)) {
                return true;
            }
        }
        return false;
    }

    struct Mark {
        std::string path;
        int gameType;
        bool custom;
    };

    // Owned by the fixture, so the profile folder lives for the whole test and is removed when the
    // fixture is destroyed.
    TempFolder profiles;
    std::shared_ptr<FakeMode> mode;
    std::vector<Mark> marks;
};

} // namespace gui_test
