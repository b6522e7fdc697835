/*
 * With no provider installed, drawing gets a default-built context. With no mouse, the pointer
 * reads as -1000, -1000, far off every hit area.
 */
#include "puzzle/grid_draw_context.h"

#include "shell/game.h"
#include "toolkit/mouse_pointer.h"

std::function<TGridDrawContext()> GridDrawContextProvider;

TGridDrawContext CurrentGridDrawContext() {
    return GridDrawContextProvider ? GridDrawContextProvider() : TGridDrawContext{};
}

void GridPointer(int& x, int& y) {
    x = Game.Mouse ? Game.Mouse->x : -1000;
    y = Game.Mouse ? Game.Mouse->y : -1000;
}
