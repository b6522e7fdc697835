#pragma once
// A small Cipher puzzle with a fixed key, and a pointer and keyboard the tests drive one logic
// frame at a time.
//
//   solution   STARE     key: letter L has number (7 L + 3) mod 26 + 1, so
//              A#P#A          H 1, W 2, A 4, P 5, E 6, T 7, R 19, S 26 (Z would be 23)
//              WHEAT

#include "mode_solvers.h"
#include "modes/game_mode_cipher.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/cipher_rules.h"
#include "puzzle/grid_fixtures.h"
#include "scripted_pointer.h"
#include "shell/game.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// The mode with its puzzle preparation in reach of the tests.
class OpenCipherMode : public TGameModeCipher {
public:
    using TGameModeCipher::PrepareShuffledPuzzle;
};

class CipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavedMouse = Game.Mouse;
        SavedClicks = ClickMouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        ClickMouse = std::make_shared<QLMouse>();
        FlushKeys();
        GamePlay.Init(gametype::Cipher);
        GamePlay.ClearMode = false;
        State.disableButtons = false;
        Mode.GameType = gametype::Cipher;
        Mode.Crossword = GridOf({"     ", " # # ", "     "});
        SolveWith(*Mode.Crossword, {"STARE", "A#P#A", "WHEAT"});
        GiveFixedKey(Grid());
        Grid().WordListX1 = 70;
        Grid().WordListY1 = 150;
        Grid().WordListX2 = 240;
        Grid().WordListY2 = 475;
        Mode.AddOriginalUndo();
        Pointer = std::make_unique<TScriptedPointer>([this] { Mode.Logic(); });
        Pointer->Frame(10, 10, false); // away from the grid and the panel
    }
    void TearDown() override {
        Pointer.reset();
        FlushKeys();
        GamePlay.ClearMode = false;
        GamePlay.GameMode = nullptr;
        Game.Mouse = SavedMouse;
        ClickMouse = SavedClicks;
    }

    TCrossword& Grid() { return *Mode.Crossword; }
    TCell& CellAt(int x, int y) { return *Grid().Cells[x][y]; }
    static int Number(char letter) { return (7 * (letter - 'A') + 3) % 26 + 1; }
    // Screen centre of cell [x, y] in the normal layout.
    static int CentreX(int x) { return 315 + 32 * x; }
    static int CentreY(int y) { return 96 + 32 * y; }

    void ClickCell(int x, int y) { Pointer->Click(CentreX(x), CentreY(y)); }
    void Type(char typed) {
        CharQueue.Push(static_cast<unsigned char>(typed));
        Pointer->Frame(10, 10, false);
    }
    // Select cell [x, y] and type the letter.
    void Give(int x, int y, char typed) {
        ClickCell(x, y);
        Type(typed);
    }
    // The letter every cell of the number shows ("" for none, "?" when they differ).
    std::string Shown(int number) {
        std::set<std::string> shown;
        for (const auto& column : Grid().Cells)
            for (const CellPtr& cell : column)
                if (cell->Contents == grid::Letter && cipher::NumberOf(*cell) == number)
                    shown.insert(cell->CurrentLetter);
        if (shown.size() != 1)
            return "?";
        return *shown.begin();
    }
    // Letters shown anywhere on the grid.
    std::set<std::string> LettersShown() {
        std::set<std::string> shown;
        for (const auto& column : Grid().Cells)
            for (const CellPtr& cell : column)
                if (!cell->CurrentLetter.empty())
                    shown.insert(cell->CurrentLetter);
        return shown;
    }
    // The two answer tables agree with each other.
    void ExpectTablesInverse() {
        for (int letter = 0; letter < 26; ++letter) {
            const std::string& number = Grid().CurrentCiphers[letter];
            if (!number.empty()) {
                EXPECT_EQ(Grid().CurrentCipherNumbers[std::stoi(number)],
                          std::string(1, static_cast<char>('A' + letter)));
            }
        }
        for (int number = 1; number <= 26; ++number) {
            const std::string& letter = Grid().CurrentCipherNumbers[number];
            if (!letter.empty()) {
                EXPECT_EQ(Grid().CurrentCiphers[letter[0] - 'A'], std::to_string(number));
            }
        }
    }
    size_t UndoSteps() const { return Mode.UndoList ? Mode.UndoList->size() : 0; }

    OpenCipherMode Mode;
    std::unique_ptr<TScriptedPointer> Pointer;

private:
    // What the key generation makes, with a key the tests can name.
    static void GiveFixedKey(TCrossword& grid) {
        grid.UsedCiphers.clear();
        grid.CurrentCiphers = {};
        grid.CurrentCipherNumbers = {};
        grid.AvailableCiphers = {};
        for (int x = 0; x < grid::Size; ++x)
            for (int y = 0; y < grid::Size; ++y) {
                TCell& cell = *grid.Cells[x][y];
                if (cell.Contents != grid::Letter)
                    continue;
                char letter = cell.CorrectLetter[0];
                cell.CipherLetter = std::to_string(Number(letter));
                std::string entry =
                    cell.CorrectLetter + (Number(letter) < 10 ? "0" : "") + cell.CipherLetter;
                bool known = false;
                for (const std::string& used : grid.UsedCiphers)
                    known = known || used == entry;
                if (!known)
                    grid.UsedCiphers.push_back(entry);
                grid.AvailableCiphers[letter - 'A'] = 1;
            }
    }

    std::shared_ptr<TMousePointer> SavedMouse;
    std::shared_ptr<QLMouse> SavedClicks;
};
