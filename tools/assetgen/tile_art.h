// Grid pieces: letter tiles, blocks, the selected-cell tile, small cells, the brass walls that
// frame a puzzle's shape, their ornaments, and the help pictures built from those tiles.
#pragma once

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/gfx.h"

namespace assetgen {

constexpr int kCellSize = 32;

// Tiles drawn into any context with their top-left corner at (x, y) and edge length s.
void DrawLetterTile(cairo_t* cr, double x, double y, double s);
void DrawBlockTile(cairo_t* cr, double x, double y, double s);
void DrawSelectedTile(cairo_t* cr, double x, double y, double s);
// A letter as the game draws it: white (or the given colour) with a dark shadow.
void DrawTileLetter(cairo_t* cr, const std::string& letter, double x, double y, double s,
                    Rgb color = {1, 1, 1});
// A clue number in the tile's top-left corner, black and small.
void DrawTileNumber(cairo_t* cr, const std::string& number, double x, double y, double s,
                    Rgb color = {0, 0, 0});
// The rails of a wall cell with the given neighbour bits, into a canvas of any size.
void DrawWall(Canvas& canvas, int bits, double x, double y, double s);

Canvas MakeCell();
Canvas MakeCellCipher();
Canvas MakeBlock();
Canvas MakeCellSmall(int variant);
Canvas MakeWall(int bits);
Canvas MakeDecoration(int bits);
Canvas MakeHelpImage(int gameType);

} // namespace assetgen
