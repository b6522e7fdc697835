#pragma once
// A play mode with no rules of its own, on real generated puzzles: the common behaviour of the
// three play modes (start, undo, restart, reshuffle, save and load) without any mode's clicks.

#include "engine/word_fill.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "puzzle/crossword.h"
#include "shell/game.h"
#include "toolkit/error_report.h"
#include "toolkit/globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TTestPlayMode : public TPlayMode {
public:
    int Prepared = 0; // PrepareShuffledPuzzle calls
    bool ClearModeAvailable = false;

protected:
    std::string SaveExtension() const override { return ".tsave"; }
    std::string SaveHeader() const override { return "Lattice Marquee Test Savegame"; }
    std::string HelpTextKey() const override { return "Fillin Information"; }
    bool HasClearMode() const override { return ClearModeAvailable; }
    int PrepareShuffledPuzzle() override {
        ++Prepared;
        return 0;
    }
};

inline std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("LM_SOURCE_DIR");
    return std::string(root ? root : "../..") + "/" + relative;
}

inline std::string TestLayout(const std::string& name) {
    return SourcePath("tests/layouts/" + name);
}

// The grid as letters: the solution row by row ("." empty, "#" block), then the player's letters.
inline std::string GridText(const TCrossword& grid) {
    std::string text;
    for (int y = 1; y <= 17; ++y) {
        for (int x = 1; x <= 17; ++x) {
            const auto& cell = grid.Cells[x][y];
            text += cell->Contents == 2           ? "#"
                    : cell->CorrectLetter.empty() ? "_"
                                                  : cell->CorrectLetter;
            text += cell->CurrentLetter.empty() ? " " : cell->CurrentLetter;
        }
        text += "\n";
    }
    return text;
}

// Every test runs on the virtual clock with the shipped word list loaded.
class PlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(LoadWordList(SourcePath("data/resources/words.txt").c_str()), 1);
    }

    void SetUp() override {
        platform::UseVirtualClock(100000);
        State = TState{};
        GamePlay.CurrentLevel.clear();
        GamePlay.IsCustomLevel = false;
        GamePlay.ClearMode = false;
        // No mode's cell rules: this mode has none.
        GamePlay.SelectedGameMode = 0;
        InstallPlayContext();
        Game.FixedRateLogic.CalcMS(); // 5 ms ticks
        Delta = 1;
        SavedMessages = InGameMessages;
        InGameMessages = 0; // a fatal report raises instead of ending the test program
    }
    void TearDown() override {
        InGameMessages = SavedMessages;
        GamePlay.ClearMode = false;
    }

    // Starts the mode on a layout; the puzzle must come out whole.
    void Start(const std::string& layout = "01-cross.layout") {
        ASSERT_EQ(Mode.Init(TestLayout(layout), 0), generation::Ready);
    }

    // A move as a mode makes one: an undo step, then a letter in the first letter cell found.
    void PlaceLetter(int nth, const std::string& letter) {
        Mode.AddUndo();
        LetterCell(nth).CurrentLetter = letter;
    }
    TCell& LetterCell(int nth) {
        for (int y = 1; y <= 17; ++y)
            for (int x = 1; x <= 17; ++x)
                if (Mode.Crossword->Cells[x][y]->Contents == 1 && nth-- == 0)
                    return *Mode.Crossword->Cells[x][y];
        throw std::runtime_error("no such letter cell");
    }
    void Advance(int ms) { platform::AdvanceVirtualClock(ms); }

    TTestPlayMode Mode;
    int SavedMessages = 1;
};

// A folder of its own, removed at the end of the test.
class PlayTempFolder {
public:
    PlayTempFolder() {
        static int counter = 0;
        Path = std::filesystem::temp_directory_path() /
               ("lm-play-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(Path);
    }
    ~PlayTempFolder() {
        std::error_code error;
        std::filesystem::remove_all(Path, error);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }
    std::string Folder() const { return Path.string() + "/"; }

private:
    std::filesystem::path Path;
};
