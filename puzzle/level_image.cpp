/*
 * Makes a level thumbnail from a layout file. It loads the layout into a fresh TCrossword, draws
 * each letter cell and block into the cleared back buffer at the reduced scale, and grabs the
 * drawn rectangle as a pixmap. Pure black pixels in the grab are made transparent, and the result
 * is wrapped as a game image. The scale depends on JigsawPreviewScale, which callers set around
 * the call.
 */
#include "puzzle/level_image.h"

#include "platform/pixmap.h"
#include "platform/render.h"
#include "puzzle/crossword.h"
#include "toolkit/game_image.h"

#include <algorithm>

bool JigsawPreviewScale = false;

float LevelImageScale() {
    return JigsawPreviewScale ? 0.25f : 0.1875f;
}

namespace {
// The cleared back buffer around and between the cells becomes transparent, so the thumbnail
// sits on whatever backdrop the level list or the preview box draws (the cell images hold no
// pure black).
void ClearBackground(platform::Pixmap& pixels) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            uint8_t* p = pixels.Pixel(x, y);
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                p[3] = 0;
            }
        }
    }
    pixels.SetHasAlpha(true);
}
} // namespace

ImagePtr CreateLevelImage(const std::string& path, int& cellCount, int) {
    float scale = LevelImageScale();
    auto layout = std::make_shared<TCrossword>();
    layout->Init();
    layout->LoadLayout(path);
    platform::Cls();
    platform::SetScale(scale, scale);
    cellCount = 0;
    float largestX = 0, largestY = 0;
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y) {
            TCell& cell = *layout->Cells[x][y];
            if (cell.Contents == grid::Empty)
                continue;
            // Cells start 5 pixels in from the corner, one scaled cell apart, so column x sits at
            // 5 plus x scaled cells.
            cell.X = 5 + scale * grid::CellSize * x;
            cell.Y = 5 + scale * grid::CellSize * y;
            if (cell.Contents == grid::Letter)
                cell.DrawNormalCell();
            else
                cell.DrawBlockCell();
            largestX = std::max(largestX, cell.X);
            largestY = std::max(largestY, cell.Y);
            ++cellCount;
        }
    // The scale goes back to 1 before the grab and before anything else is drawn.
    platform::SetScale(1, 1);
    // The grab reaches from the corner to the far edge of the right-most and lowest drawn cell:
    // its position plus one scaled cell.
    int width = static_cast<int>(largestX + grid::CellSize * scale);
    int height = static_cast<int>(largestY + grid::CellSize * scale);
    auto pixels = platform::GrabPixmap(0, 0, width, height);
    platform::Cls();
    // The buffer is cleared before this check, so a failed grab also leaves it empty.
    if (!pixels)
        return nullptr;
    ClearBackground(*pixels);
    auto grabbed = platform::Image::FromPixmap(pixels, platform::DYNAMICIMAGE);
    if (!grabbed)
        return nullptr;
    return TGameImage::CreateFromImage(grabbed, "levelimage", 0);
}
