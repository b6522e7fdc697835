#pragma once
// Level thumbnails: a small picture of a layout's cells for the level lists and the Jigsaw preview.

#include "puzzle/grid_types.h"

#include <string>

// Set while Jigsaw mode makes its preview (a larger scale), clear otherwise.
extern bool JigsawPreviewScale;

// Draws the layout at path scaled down into the back buffer and captures it as a new image;
// cellCount receives the number of letter cells and blocks. Must not be called while a frame is
// being drawn: it clears the back buffer before and after.
ImagePtr CreateLevelImage(const std::string& path, int& cellCount, int index = 0);

float LevelImageScale(); // 0.1875, or 0.25 while JigsawPreviewScale is set
