// The pointer tests at the game's own pointer. Kept apart so that the model's logic can be used
// without a running game object.
#include "puzzle/cell.h"
#include "puzzle/jigsaw_piece.h"
#include "shell/game.h"
#include "toolkit/mouse_pointer.h"

namespace {
int PointerX() {
    return Game.Mouse ? Game.Mouse->x : -1000;
}
int PointerY() {
    return Game.Mouse ? Game.Mouse->y : -1000;
}
} // namespace

bool TCell::IsMouseOver() const {
    return IsMouseOver(PointerX(), PointerY());
}

bool TCell::IsMouseOverJigsaw() const {
    return IsMouseOverJigsaw(PointerX(), PointerY());
}

bool TJigsawPiece::IsMouseOverAnyCell() const {
    return IsMouseOverAnyCell(PointerX(), PointerY());
}
