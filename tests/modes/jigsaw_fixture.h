#pragma once
// A small Jigsaw puzzle cut into five pieces, laid out in the tray, and a pointer the tests move
// and click one logic frame at a time.
//
//   solution   STARE      pieces   aabcc    a: a C of five letters   b: the middle column
//              A#P#A               axbyc    c: a reversed C          x, y: one block each
//              WHEAT               aabcc

#include "mode_solvers.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/grid_fixtures.h"
#include "puzzle/jigsaw_rules.h"
#include "scripted_pointer.h"
#include "shell/game.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

class JigsawTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavedMouse = Game.Mouse;
        SavedClicks = ClickMouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        ClickMouse = std::make_shared<QLMouse>();
        FlushKeys();
        GamePlay.Init(gametype::Jigsaw);
        State.disableButtons = false;
        Mode = std::dynamic_pointer_cast<TGameModeJigsaw>(GamePlay.GameMode);
        ASSERT_TRUE(Mode);
        Mode->Crossword = GridOf({"     ", " # # ", "     "});
        SolveWith(*Mode->Crossword, {"STARE", "A#P#A", "WHEAT"});
        CutIntoPieces();
        Mode->AddOriginalUndo();
        Pointer = std::make_unique<TScriptedPointer>([this] { Mode->Logic(); });
        Pointer->Frame(10, 10, false); // away from every piece and cell
    }
    void TearDown() override {
        Pointer.reset();
        GamePlay.GameMode = nullptr;
        Game.Mouse = SavedMouse;
        ClickMouse = SavedClicks;
    }

    TCrossword& Grid() { return *Mode->Crossword; }
    TCell& CellAt(int x, int y) { return *Grid().Cells[x][y]; }
    PiecePtr Piece(const std::string& id) {
        for (const PiecePtr& piece : Grid().JigsawList)
            if (piece->id == id)
                return piece;
        ADD_FAILURE() << "no piece " << id;
        return nullptr;
    }
    // Tray place of each piece's offset [0,0].
    static int TrayX() { return 50; }
    static int TrayY(int index) { return 65 + 110 * index; }
    // Screen centre of cell [x, y] in the Jigsaw layout.
    static int SquareX(int x) { return 496 + 32 * x; }
    static int SquareY(int y) { return 193 + 32 * y; }

    // A click on the piece's offset [0,0] wherever it is drawn now.
    void PickUp(const std::string& id) {
        CellPtr anchor = Piece(id)->CellAt(0, 0);
        Pointer->Click(static_cast<int>(anchor->JigsawX), static_cast<int>(anchor->JigsawY));
    }
    // A click on square [x, y] (at (dx, dy) from its centre): puts the carried piece's offset
    // [0,0] there.
    void ClickSquare(int x, int y, int dx = 0, int dy = 0) {
        Pointer->Click(SquareX(x) + dx, SquareY(y) + dy);
    }
    void Move(const std::string& id, int x, int y) {
        PickUp(id);
        ClickSquare(x, y);
    }
    void PlaceAllRight() {
        Move("a", 1, 1);
        Move("b", 3, 1);
        Move("c", 4, 1);
        Move("x", 2, 2);
        Move("y", 4, 2);
    }
    bool InTray(const std::string& id) {
        PiecePtr piece = Piece(id);
        CellPtr anchor = piece->CellAt(0, 0);
        return piece->Location == TJigsawPiece::InTray && anchor->JigsawX == piece->OriginalX &&
               anchor->JigsawY == piece->OriginalY;
    }
    bool OnSquare(const std::string& id, int x, int y) {
        PiecePtr piece = Piece(id);
        CellPtr anchor = piece->CellAt(0, 0);
        return piece->Location == TJigsawPiece::OnGrid && anchor->JigsawX == SquareX(x) &&
               anchor->JigsawY == SquareY(y);
    }
    size_t UndoSteps() const { return Mode->UndoList ? Mode->UndoList->size() : 0; }

    std::shared_ptr<TGameModeJigsaw> Mode;
    std::unique_ptr<TScriptedPointer> Pointer;

private:
    void CutIntoPieces() {
        std::istringstream in(LayoutTextOf({"aabcc", "axbyc", "aabcc"}));
        Grid().ReadJigsawTemplateText(in);
        int index = 0;
        for (const PiecePtr& piece : Grid().JigsawList) {
            piece->OriginalX = static_cast<float>(TrayX());
            piece->OriginalY = static_cast<float>(TrayY(index++));
            jigsaw::ReturnToTray(*piece);
        }
        Grid().SetCellsJigsawPosition();
    }

    std::shared_ptr<TMousePointer> SavedMouse;
    std::shared_ptr<QLMouse> SavedClicks;
};
