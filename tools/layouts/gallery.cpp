// lm-layouts-gallery: pictures of the shipped levels and templates for review.
//
//   lm-layouts-gallery [OUT_FOLDER]
//
// Run in the game folder (build/game: data/ and layouts/). Writes levels-gallery.png (the 100
// Fill-in and Cipher levels, then the 100 Jigsaw levels, ten a row, as the level list's
// thumbnails) and templates-gallery.png (the ten templates, every piece in its own colour).
// Runs headless when no display is wanted (SDL_VIDEODRIVER=dummy is the default here).

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/pixmap.h"
#include "platform/render.h"
#include "puzzle/level_image.h"
#include "toolkit/game_image.h"
#include "toolkit/toolkit_globals.h"
#include "tools/layouts/jigsaw_region.h"
#include "tools/layouts/layout_grid.h"

namespace {

// A 113-pixel thumbnail leaves 11 spare pixels, split as 5 before and 6 after when it is centred.
constexpr int kThumbCell = 124; // room for a 113-pixel thumbnail and a margin
constexpr int kPerRow = 10;
// Pixels per template cell: a 12 x 14 region is drawn as 168 x 196.
constexpr int kTemplateCell = 14;

// %03d pads the number to three digits, so folder "normal" and n = 7 give
// "layouts/normal/007.layout".
std::string LevelPath(const std::string& folder, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%03d.layout", n);
    return "layouts/" + folder + "/" + name;
}

// Paints an opaque rectangle, stopping at the right and bottom edges of the pixmap so a rectangle
// running past them is cut short.
void Fill(platform::Pixmap& pixmap, int x0, int y0, int w, int h, const uint8_t rgb[3]) {
    for (int y = y0; y < y0 + h && y < pixmap.Height(); ++y)
        for (int x = x0; x < x0 + w && x < pixmap.Width(); ++x) {
            uint8_t* p = pixmap.Pixel(x, y);
            p[0] = rgb[0];
            p[1] = rgb[1];
            p[2] = rgb[2];
            p[3] = 255;
        }
}

void Blit(platform::Pixmap& to, const platform::Pixmap& from, int x0, int y0) {
    for (int y = 0; y < from.Height() && y0 + y < to.Height(); ++y)
        for (int x = 0; x < from.Width() && x0 + x < to.Width(); ++x) {
            const uint8_t* s = from.Pixel(x, y);
            uint8_t* d = to.Pixel(x0 + x, y0 + y);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            d[3] = 255;
        }
}

// The check comes before ImageBank is replaced, so a wrong working folder stops with a message and
// leaves the bank as it was.
bool LoadCellArt() {
    if (!std::filesystem::exists("data/graphics/cell.png")) {
        std::fputs("lm-layouts-gallery: run it in the game folder (data/graphics/cell.png)\n",
                   stderr);
        return false;
    }
    ImageBank = std::make_shared<TImageBank>();
    ImageBank->SetPath("data/graphics/");
    // Every image a grid looks up when it is made.
    for (const char* name : {"cell", "block", "cellcipher", "wordbox", "wordbox2", "piecebox"})
        ImageBank->Load(name, "", -1, 1);
    return true;
}

bool LevelsGallery(const std::string& out) {
    const uint8_t background[3] = {40, 44, 52};
    const uint8_t divider[3] = {200, 170, 60};
    // Ten rows for each of the two folders: the sheet is 1240 x 2488, and its extra 8 rows make
    // room for the band between the two halves.
    int rows = 2 * (100 / kPerRow);
    platform::Pixmap sheet(kPerRow * kThumbCell, rows * kThumbCell + 8);
    Fill(sheet, 0, 0, sheet.Width(), sheet.Height(), background);
    int top = 0;
    for (const char* folder : {"normal", "jigsaw"}) {
        for (int n = 1; n <= 100; ++n) {
            int count = 0;
            // A level that yields no image ends the whole gallery at once, and no sheet is saved.
            ImagePtr thumb = CreateLevelImage(LevelPath(folder, n), count);
            if (!thumb || !thumb->image)
                return false;
            auto pixels = thumb->image->FramePixmap(0);
            // Thumbnails are centred in their cell: a 113-pixel one at n = 12 sits in column 1 and
            // row 1, at x = 124 + 5 = 129 and y = top + 124 + 5.
            int cx = ((n - 1) % kPerRow) * kThumbCell + (kThumbCell - pixels->Width()) / 2;
            int cy = top + ((n - 1) / kPerRow) * kThumbCell + (kThumbCell - pixels->Height()) / 2;
            Blit(sheet, *pixels, cx, cy);
        }
        top += (100 / kPerRow) * kThumbCell;
        // The 4-pixel divider sits in the middle of the 8-pixel gap, at top + 2 to top + 5; the
        // gap is added to top on the next line.
        Fill(sheet, 0, top + 2, sheet.Width(), 4, divider);
        top += 8;
    }
    return sheet.SavePng(out);
}

// A colour of its own for each piece id, spread around the hue circle.
void PieceColour(int index, uint8_t rgb[3]) {
    // Steps by the golden-ratio fraction so that neighbouring ids land far apart on the hue
    // circle. Index 0 gives hue 0, sector 0, so (190, 66, 66); index 1 gives hue 3.708, sector 3,
    // so (82, 126, 235).
    double hue = std::fmod(index * 0.618033988749895, 1.0) * 6.0;
    double f = hue - static_cast<int>(hue);
    // Odd and even ids differ in brightness as well as hue.
    double v = index % 2 ? 235 : 190;
    // p keeps every channel at 35% of v or more; within a sector q falls from v to p and t rises
    // from p to v as f goes from 0 to 1.
    double p = v * 0.35, q = v * (1 - 0.65 * f), t = v * (0.35 + 0.65 * f);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
    // Every channel lies between 0 and 235, so the casts cannot wrap.
    rgb[0] = static_cast<uint8_t>(r);
    rgb[1] = static_cast<uint8_t>(g);
    rgb[2] = static_cast<uint8_t>(b);
}

bool TemplatesGallery(const std::string& out) {
    const uint8_t background[3] = {40, 44, 52};
    const uint8_t edge[3] = {20, 20, 24};
    // Each panel has an 8-pixel margin on every side: 184 x 212 pixels, so the sheet of 5 x 2
    // panels is 920 x 424.
    const int panelW = kJigsawColumns * kTemplateCell + 16;
    const int panelH = kJigsawRows * kTemplateCell + 16;
    platform::Pixmap sheet(5 * panelW, 2 * panelH);
    Fill(sheet, 0, 0, sheet.Width(), sheet.Height(), background);
    for (int n = 1; n <= 10; ++n) {
        LayoutGrid cut;
        std::string error;
        if (!cut.Read(LevelPath("templates", n), error)) {
            std::fprintf(stderr, "template %d %s\n", n, error.c_str());
            return false;
        }
        // Numbering starts again for each template, so colours follow the order in which its
        // pieces are first met in reading order.
        std::map<char, int> ids;
        int x0 = ((n - 1) % 5) * panelW + 8;
        int y0 = ((n - 1) / 5) * panelH + 8;
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x) {
                char id = cut.At(x, y);
                if (id == kEmpty)
                    continue;
                if (!ids.count(id))
                    ids[id] = static_cast<int>(ids.size());
                uint8_t colour[3];
                PieceColour(ids[id], colour);
                int px = x0 + x * kTemplateCell;
                int py = y0 + y * kTemplateCell;
                Fill(sheet, px, py, kTemplateCell, kTemplateCell, colour);
                // A dark seam wherever the neighbour belongs to another piece.
                if (cut.At(x - 1, y) != id)
                    Fill(sheet, px, py, 1, kTemplateCell, edge);
                if (cut.At(x + 1, y) != id)
                    Fill(sheet, px + kTemplateCell - 1, py, 1, kTemplateCell, edge);
                if (cut.At(x, y - 1) != id)
                    Fill(sheet, px, py, kTemplateCell, 1, edge);
                if (cut.At(x, y + 1) != id)
                    Fill(sheet, px, py + kTemplateCell - 1, kTemplateCell, 1, edge);
            }
    }
    return sheet.SavePng(out);
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    // An overwrite flag of 0 leaves a SDL_VIDEODRIVER already set by the caller as it is.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    if (!platform::OpenDisplay(platform::DisplaySettings{}, error)) {
        std::fprintf(stderr, "lm-layouts-gallery: %s\n", error.c_str());
        return 1;
    }
    // Each step runs only after the one before it succeeded, so a failing level sheet means no
    // template sheet is written.
    bool ok = LoadCellArt() && LevelsGallery(folder + "/levels-gallery.png") &&
              TemplatesGallery(folder + "/templates-gallery.png");
    // The bank's images are released while the display they were loaded for is still open, before
    // video shuts down.
    ImageBank.reset();
    platform::ShutdownVideo();
    if (ok)
        std::printf("wrote %s/levels-gallery.png and %s/templates-gallery.png\n", folder.c_str(),
                    folder.c_str());
    return ok ? 0 : 1;
}
