/*
 * Builds proof images and full-screen mockups from the generated art so that placement can be
 * checked by eye. Bitmap fonts are regenerated by size and their text descriptions parsed back
 * into per-code-point glyph records. Text is measured by summing advances and drawn by masking
 * each glyph's rectangle out of the font texture with cairo. The mock screens paint a background
 * first, then buttons and panels looked up in the asset manifest by folder and file, then tiles
 * and text at fixed pixel positions on a 1024 by 768 canvas. Each step draws over the previous
 * one, so call order sets the stacking.
 */
#include "tools/assetgen/proof_sheets.h"

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/backgrounds.h"
#include "tools/assetgen/bitmap_font.h"
#include "tools/assetgen/screen_art.h"
#include "tools/assetgen/tile_art.h"
#include "tools/assetgen/ui_art.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// The number found `width` characters after the first occurrence of key, or 0.
int ReadField(const std::string& line, const std::string& key, size_t width) {
    // Only the first 255 characters are searched and the first match wins; a line without the key
    // yields 0, which callers treat as absent.
    const std::string head = line.substr(0, 255);
    const size_t at = head.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    // atoi reads the leading digits of the fixed-width slice and stops at the first non-digit: for
    // "char id=65   x=3" with key "id=" and width 5, the slice "65   " gives 65.
    const std::string field = head.substr(at + key.size(), width);
    return std::atoi(field.c_str());
}

// Decodes UTF-8 into code points by the lead byte alone. A byte of 0xF0 or more keeps 3 low bits
// and takes three continuation bytes, 0xE0 or more keeps 4 bits and takes two, 0xC0 or more keeps
// 5 bits and takes one, and any other byte is taken as its own value. For bytes D0 90, (0x10 << 6)
// | 0x10 gives 1040. A sequence cut off by the end of the string yields whatever bits were
// gathered.
std::vector<int> CodePoints(const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int cp = c, extra = 0;
        if (c >= 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        out.push_back(cp);
    }
    return out;
}

// A parsed glyph table paired with the texture it indexes into; this struct only points at the
// texture and never releases it.
struct LoadedFont {
    std::map<int, FntGlyph> glyphs;
    const Canvas* texture;
};

// Parses the generated font's own description, so the proofs measure and draw from the parsed
// records rather than from the generator's data.
LoadedFont Load(int size) {
    const BitmapFont& font = MakeBitmapFont(size);
    return {ParseFontDescription(font.description), font.texture.get()};
}

// Characters missing from the font add nothing here, which matches DrawBitmapText skipping them
// without moving the pen.
double Width(const LoadedFont& font, const std::string& text) {
    double w = 0;
    for (int cp : CodePoints(text)) {
        auto it = font.glyphs.find(cp);
        w += it == font.glyphs.end() ? 0 : it->second.xAdvance;
    }
    return w;
}

// Draws text with its line top at y, tinted, optionally with the game's dark 1-pixel shadow.
void DrawBitmapText(cairo_t* cr, const LoadedFont& font, const std::string& text, double x,
                    double y, Rgb color, bool shadow) {
    // Pass 0 draws the shadow one pixel right and down in half-opacity black, and pass 1 draws the
    // coloured text at the true position; starting at pass 1 skips the shadow. The shadow goes
    // first so the text covers it.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        double pen = x + (pass == 0 ? 1 : 0);
        const double top = y + (pass == 0 ? 1 : 0);
        for (int cp : CodePoints(text)) {
            auto it = font.glyphs.find(cp);
            if (it == font.glyphs.end()) {
                continue;
            }
            const FntGlyph& g = it->second;
            cairo_save(cr);
            // Glyph origins are rounded to whole pixels so the texture lands on the pixel grid;
            // the clip limits the mask to this glyph's cell.
            const double dx = std::round(pen + g.xOffset), dy = std::round(top + g.yOffset);
            cairo_rectangle(cr, dx, dy, g.width, g.height);
            cairo_clip(cr);
            if (pass == 0) {
                SetColor(cr, Hex(0x000000), 0.5);
            } else {
                SetColor(cr, color);
            }
            // The whole texture is used as a mask, offset so that the glyph's atlas rectangle at
            // (g.x, g.y) lands on (dx, dy); the clip discards every other glyph in it.
            cairo_mask_surface(cr, font.texture->Surface(), dx - g.x, dy - g.y);
            cairo_restore(cr);
            pen += g.xAdvance;
        }
    }
}

} // namespace

// Reads the text format line by line: an optional info line, then one line that is always consumed
// and searched for scaleW, then optional page and chars lines, then every line up to a kerning
// line or the end as a character line.
std::map<int, FntGlyph> ParseFontDescription(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    size_t i = 0;
    if (i < lines.size() && lines[i].rfind("info", 0) == 0) {
        ++i;
    }
    const int scaleW = i < lines.size() ? ReadField(lines[i], "scaleW=", 4) : 0;
    // Steps past the common line whether or not scaleW was found on it.
    ++i;
    if (i < lines.size() && lines[i].rfind("page", 0) == 0) {
        ++i;
    }
    if (i < lines.size() && lines[i].rfind("chars", 0) == 0) {
        ++i;
    }
    std::map<int, FntGlyph> glyphs;
    for (; i < lines.size() && lines[i].rfind("kerning", 0) != 0; ++i) {
        const std::string& line = lines[i];
        // Lines with no id field or a non-positive id are skipped, so blank or unrelated lines in
        // the character block are ignored; a repeated id replaces the earlier glyph.
        const int id = ReadField(line, "id=", 5);
        if (id <= 0) {
            continue;
        }
        FntGlyph g;
        g.x = ReadField(line, "x=", 4);
        g.y = ReadField(line, "y=", 4);
        g.width = ReadField(line, "width=", 3);
        g.height = ReadField(line, "height=", 3);
        g.xOffset = ReadField(line, "xoffset=", 3);
        g.yOffset = ReadField(line, "yoffset=", 3);
        g.xAdvance = ReadField(line, "xadvance=", 3);
        glyphs[id] = g;
    }
    // A description whose common line lacks a positive scaleW is rejected even when glyphs were
    // read.
    if (glyphs.empty() || scaleW <= 0) {
        throw std::runtime_error("font description holds no characters");
    }
    return glyphs;
}

Canvas MakeFontProof(int size) {
    const LoadedFont font = Load(size);
    const std::string lines[] = {"Lattice Marquee 12:34 - Fill-in, Jigsaw & Cipher!",
                                 "The quick brown fox jumps over the lazy dog.",
                                 "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C \xC3\xA7\xC3\xA9\xC3\xA8"
                                 "\xC3\xB1\xC3\xB6\xC3\x9F \xC2\xA9 \xE2\x82\xAC \xE2\x80\x9C"
                                 "quotes\xE2\x80\x9D \xE2\x80\x94 \xE2\x80\xA6"};
    double width = 0;
    for (const std::string& l : lines) {
        width = std::max(width, Width(font, l));
    }
    // The line box is 1.28 times the font size, rounded: size 25 gives 32 pixels and size 16 gives
    // 20.
    const int lineBox = static_cast<int>(std::lround(size * 1.28));
    // Twelve pixels of margin on every side around the widest line and the three line boxes.
    Canvas c(static_cast<int>(width) + 24, lineBox * 3 + 24);
    cairo_t* cr = c.Cr();
    SetColor(cr, palette::kNight);
    cairo_paint(cr);
    const Rgb colors[] = {palette::kIvory, Hex(0xFFE14D), Hex(0x6CFF6C)};
    for (int i = 0; i < 3; ++i) {
        // A faint band marks each line box, to check the vertical placement.
        SetColor(cr, palette::kIndigo, 0.8);
        cairo_rectangle(cr, 12, 12 + i * lineBox, width, lineBox);
        cairo_fill(cr);
        DrawBitmapText(cr, font, lines[i], 12, 12 + i * lineBox, colors[i], true);
    }
    return c;
}

Canvas MakeTileProof() {
    const LoadedFont letters = Load(25);
    const LoadedFont small = Load(13);
    const LoadedFont numbers = Load(16);
    // Canvas is 352 by 128: a 16-pixel margin around ten 32-pixel columns and three rows.
    Canvas c(10 * 32 + 32, 3 * 32 + 32);
    cairo_t* cr = c.Cr();
    SetColor(cr, palette::kIndigo);
    cairo_paint(cr);
    // Row 1: letters in every colour the game uses, with clue numbers; row 2: cipher numbers.
    struct Sample {
        const char* letter;
        Rgb color;
        const char* clue;
    };
    const Sample samples[] = {{"W", {1, 1, 1}, "1"},      {"A", {1, 0, 0}, "12"},
                              {"M", {1, 1, 0}, "7"},      {"Q", {1, 1, 1}, ""},
                              {"G", {0.3, 0.4, 1}, "23"}, {"J", {1, 1, 1}, "9"}};
    const double ox = 16, oy = 16;
    for (int i = 0; i < 6; ++i) {
        // Cell i is centred at x 32 + 32i, so the first tile's top-left corner is at (16, 16).
        const double X = ox + 16 + i * 32, Y = oy + 16; // cell centre, as the game positions it
        DrawLetterTile(cr, X - 16, Y - 16, 32);
        const std::string text = samples[i].letter;
        // Letters are centred one pixel left of the cell centre and rounded, the same rule
        // MakeGameScreenMock uses for grid letters.
        DrawBitmapText(cr, letters, text, std::round(X - 1 - Width(letters, text) / 2), Y - 16,
                       samples[i].color, true);
        // An empty clue string draws no number; numbers sit in the cell's top-left corner in black
        // without a shadow.
        if (*samples[i].clue) {
            DrawBitmapText(cr, small, samples[i].clue, X - 15, Y - 18, {0, 0, 0}, false);
        }
    }
    const char* cipher[] = {"3", "14", "26", "8"};
    for (int i = 0; i < 4; ++i) {
        // The second row sits 40 pixels lower, centred at y 72.
        const double X = ox + 16 + i * 32, Y = oy + 16 + 40;
        // The second cipher number is shown on the selected tile in blue without a shadow; the
        // rest are yellow on plain tiles with a shadow.
        if (i == 1) {
            DrawSelectedTile(cr, X - 16, Y - 16, 32);
        } else {
            DrawLetterTile(cr, X - 16, Y - 16, 32);
        }
        const Rgb color = i == 1 ? Rgb{0.1, 0.2, 1.0} : Rgb{1, 1, 0};
        DrawBitmapText(cr, numbers, cipher[i], std::round(X - 1 - Width(numbers, cipher[i]) / 2),
                       Y - 11, color, i != 1);
    }
    // A block tile fills the fifth slot of the second row, just after the four cipher tiles.
    DrawBlockTile(cr, ox + 4 * 32, oy + 40, 32);
    return c;
}

namespace {

// Linear search for the first manifest entry with that folder and file; a missing entry throws
// instead of drawing nothing.
const AssetSpec& ManifestEntry(const std::string& folder, const std::string& file) {
    for (const AssetSpec& asset : AssetManifest()) {
        if (asset.folder == folder && asset.file == file) {
            return asset;
        }
    }
    throw std::runtime_error("no manifest entry " + folder + "/" + file);
}

// Paints the whole image with its top-left corner at (x, y), over whatever is already there.
void Put(cairo_t* cr, const Canvas& image, double x, double y) {
    cairo_set_source_surface(cr, image.Surface(), x, y);
    cairo_paint(cr);
}

void PutCentred(cairo_t* cr, const Canvas& image, double cx, double cy) {
    Put(cr, image, cx - image.Width() / 2, cy - image.Height() / 2);
}

} // namespace

// Layers, in order: background 1, the word-list panel and its text, the puzzle grid with walls,
// clue numbers, the button column and sound switch, the timer, then the help panels and their
// text.
Canvas MakeGameScreenMock() {
    Canvas c(1024, 768);
    cairo_t* cr = c.Cr();
    Put(cr, BackgroundCanvas(1), 0, 0);
    // The Fill-in word list over its panel.
    Put(cr, MakeWordBox(false), 0, 0);
    const LoadedFont list = Load(16);
    const LoadedFont big = Load(25);
    const LoadedFont timer = Load(45);
    double g = 0;
    int column = 0;
    const char* words[] = {"ARC",  "BEE", "CAT",   "OWL",   "RUG",   "#", "CAST",    "MOON",
                           "SAIL", "#",   "ATLAS", "CRANE", "STAGE", "#", "MARQUEE", "LATTICE"};
    // Each word moves the line down 15 pixels and each "#" adds a 7-pixel gap between length
    // groups: ARC to RUG land at y 15 to 75, and CAST comes after the gap at 97.
    for (const char* w : words) {
        if (std::string(w) == "#") {
            g += 7;
            continue;
        }
        (void)column;
        const bool heading = g == 0 || words[0] == w;
        (void)heading;
        const Rgb color = std::string(w) == "CAT"    ? Rgb{0.353, 0.353, 0.353}
                          : std::string(w) == "MOON" ? Rgb{1, 1, 0}
                                                     : Rgb{1, 1, 1};
        DrawBitmapText(cr, list, w, 12, 15 + g, color, true);
        g += 15;
    }
    DrawBitmapText(cr, list, "3 letters", 112, 15, {0, 1, 0}, true);
    // A small puzzle on the normal grid, framed by its walls.
    const std::vector<std::string> rows = {
        "...................", "...................", "...................",
        "......CAST.........", "......A#TO.........", "....MARQUEE........",
        "......T#G#N........", "......S.E..........", "...................",
    };
    // Lookups outside the nine rows or nineteen columns count as empty, so edge cells and the
    // extra row below get their walls without bounds checks.
    auto at = [&](int x, int y) -> char {
        if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 || x >= 19) {
            return '.';
        }
        return rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
    };
    // One row past the last is visited so cells beneath the bottom letters still receive walls.
    for (int y = 0; y < static_cast<int>(rows.size()) + 1; ++y) {
        for (int x = 0; x < 19; ++x) {
            // Cell centres start at (315, 224) for row 0 and step 32 pixels.
            const double X = 315 + 32 * x, Y = 96 + 32 * (y + 4);
            const char ch = at(x, y);
            if (ch == '.') {
                auto filled = [&](int dx, int dy) { return at(x + dx, y + dy) != '.'; };
                // An empty cell takes a side wall toward each filled orthogonal neighbour. A
                // corner piece is added only where the diagonal is filled and both cells beside it
                // are empty.
                int bits = (filled(-1, 0) ? kWallL : 0) | (filled(1, 0) ? kWallR : 0) |
                           (filled(0, -1) ? kWallT : 0) | (filled(0, 1) ? kWallB : 0);
                if (!filled(-1, 0) && !filled(0, -1) && filled(-1, -1))
                    bits |= kWallNW;
                if (!filled(1, 0) && !filled(0, -1) && filled(1, -1))
                    bits |= kWallNE;
                if (!filled(-1, 0) && !filled(0, 1) && filled(-1, 1))
                    bits |= kWallSW;
                if (!filled(1, 0) && !filled(0, 1) && filled(1, 1))
                    bits |= kWallSE;
                if (bits) {
                    // DrawWall takes the canvas itself rather than the cairo context.
                    DrawWall(c, bits, X - 16, Y - 16, 32);
                }
                continue;
            }
            if (ch == '#') {
                DrawBlockTile(cr, X - 16, Y - 16, 32);
                continue;
            }
            DrawLetterTile(cr, X - 16, Y - 16, 32);
            const std::string letter(1, ch);
            // The cell at column 9, row 5 is drawn in red; every other grid letter is white.
            const Rgb color = (x == 9 && y == 5) ? Rgb{1, 0, 0} : Rgb{1, 1, 1};
            DrawBitmapText(cr, big, letter, std::round(X - 1 - Width(big, letter) / 2), Y - 16,
                           color, true);
        }
    }
    // Clue numbers use the tile proof's corner offsets: 1 sits on cell (6, 3), the C of CAST, and
    // 2 on cell (4, 5), the M of MARQUEE.
    DrawBitmapText(cr, Load(13), "1", 315 + 32 * 6 - 15, 96 + 32 * 7 - 18, {0, 0, 0}, false);
    DrawBitmapText(cr, Load(13), "2", 315 + 32 * 4 - 15, 96 + 32 * 9 - 18, {0, 0, 0}, false);
    // The button column, the music switch and the timer.
    const char* column_buttons[] = {"menu.png",        "hint.png",     "undo.png",
                                    "checkpuzzle.png", "clear2On.png", "highlightMO.png"};
    // Buttons stack from y 25 with 6 pixels between them; the last two are pushed a further 28
    // pixels down.
    double y = 25;
    for (int i = 0; i < 6; ++i) {
        const Canvas button = MakeButton(ManifestEntry(kMenus, column_buttons[i]));
        Put(cr, button, 924, y + (i >= 4 ? 28 : 0));
        y += button.Height() + 6;
    }
    const Canvas sound = MakeButton(ManifestEntry(kMenus, "soundOn.png"));
    Put(cr, sound, 1024 - sound.Width(), 0);
    const std::string time = "Time 03:27";
    // Right-aligned, so the timer text ends at x 881 whatever its width.
    DrawBitmapText(cr, timer, time, 881 - Width(timer, time), 15, {1, 1, 1}, true);
    // Both help panels are centred on x 653, the lower one at y 716 and the upper one 100 pixels
    // above; the counts and instruction lines are then drawn over them.
    PutCentred(cr, MakePanel(ManifestEntry(kGraphics, "helptextback2.png")), 653, 716);
    PutCentred(cr, MakePanel(ManifestEntry(kGraphics, "helptextback.png")), 653, 716 - 100);
    DrawBitmapText(cr, big, "Across: 7", 423, 600, {1, 1, 1}, true);
    // Right-aligned to end at x 883, while the Across count starts at 423.
    DrawBitmapText(cr, big, "Down: 5", 883 - Width(big, "Down: 5"), 600, {1, 1, 1}, true);
    const std::string lines[] = {"Click a word in the list, then click",
                                 "a slot of the same length."};
    for (int i = 0; i < 2; ++i) {
        DrawBitmapText(cr, big, lines[i], std::round(653 - Width(big, lines[i]) / 2), 700 + 25 * i,
                       {1, 1, 1}, true);
    }
    return c;
}

// Background 7, the logo centred at (512, 130), six menu buttons centred horizontally from y 270
// with 10 pixels between them, and a centred welcome line.
Canvas MakeTitleScreenMock() {
    Canvas c(1024, 768);
    cairo_t* cr = c.Cr();
    Put(cr, BackgroundCanvas(7), 0, 0);
    PutCentred(cr, MakeLogo(ManifestEntry(kGraphics, "logo.png")), 512, 130);
    double y = 270;
    for (const char* name : {"play.png", "helpMO.png", "options.png", "highscore.png", "exit.png",
                             "changeplayer.png"}) {
        const Canvas button = MakeButton(ManifestEntry(kMenus, name));
        Put(cr, button, (1024 - button.Width()) / 2, y);
        y += button.Height() + 10;
    }
    const LoadedFont big = Load(25);
    const std::string welcome = "Welcome, Aurora!";
    DrawBitmapText(cr, big, welcome, std::round(512 - Width(big, welcome) / 2), 710, {1, 1, 1},
                   true);
    return c;
}

// Background 6, a header, eight level cards in two rows of four, arrows and buttons, then a dimmed
// overlay with a yes/no question drawn over all of it.
Canvas MakeLevelScreenMock() {
    Canvas c(1024, 768);
    cairo_t* cr = c.Cr();
    Put(cr, BackgroundCanvas(6), 0, 0);
    PutCentred(cr, MakeHeader(ManifestEntry(kGraphics, "selectlevel.png")), 512, 95);
    const LoadedFont title = Load(25);
    DrawBitmapText(cr, title, "Fill-in", 10, 10, {1, 1, 1}, true);
    const LoadedFont text = Load(16);
    const Canvas back = MakeLevelBack();
    const Canvas glow = MakeLevelHighlight();
    const Canvas tick = MakeBadge(ManifestEntry(kGraphics, "check.png"));
    for (int item = 0; item < 8; ++item) {
        // Card centres run 213, 413, 613 and 813 across, and 237 or 380 down.
        const double cx = 113 + 100 + 200 * (item % 4), cy = 20 + (item < 4 ? 217 : 360);
        PutCentred(cr, back, cx, cy);
        // Only the third card gets the highlight, drawn over its back.
        if (item == 2) {
            PutCentred(cr, glow, cx, cy);
        }
        // A thumbnail: the layout's cells at 0.1875 scale (six pixels a cell).
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 17; ++x) {
                // A fixed formula of the item number gives each card its own diamond-shaped
                // layout, whose reach grows with item modulo 3.
                const bool cell = ((x + item) % 5 != 0 && (y * 3 + x + item) % 7 != 0) &&
                                  std::abs(x - 8) + std::abs(y - 8) < 9 + item % 3;
                if (!cell) {
                    continue;
                }
                const bool block = (x * 7 + y * 3 + item) % 9 == 0;
                // Thumbnail cells start 80 pixels left of and 53 pixels above the card centre.
                const double px = cx - 85 + 5 + 6 * x, py = cy - 58 + 5 + 6 * y;
                if (block) {
                    DrawBlockTile(cr, px, py, 6);
                } else {
                    DrawLetterTile(cr, px, py, 6);
                }
            }
        }
        // Cards 0, 3 and 6 get the tick badge near their top-right corner.
        if (item % 3 == 0) {
            PutCentred(cr, tick, cx + 66, cy - 40);
        }
        const std::string number = std::to_string(item + 9);
        DrawBitmapText(cr, title, number, cx + 30, cy - 10, {1, 1, 1}, true);
        DrawBitmapText(cr, text, "Cells: 1" + std::to_string(20 + item * 7), cx + 18, cy + 22,
                       {1, 1, 1}, true);
    }
    const Canvas left = MakeArrow(ManifestEntry(kMenus, "arrowLeft.png"));
    const Canvas right = MakeArrow(ManifestEntry(kMenus, "arrowRightMO.png"));
    Put(cr, left, 512 - 95 - left.Width() / 2, 470);
    Put(cr, right, 512 + 95 - right.Width() / 2, 470);
    const Canvas play = MakeButton(ManifestEntry(kMenus, "playsmall.png"));
    const Canvas backButton = MakeButton(ManifestEntry(kMenus, "backsmall.png"));
    const double rowWidth = play.Width() + 15 + backButton.Width();
    Put(cr, play, 512 - rowWidth / 2, 570);
    Put(cr, backButton, 512 - rowWidth / 2 + play.Width() + 15, 570);
    Put(cr, MakeButton(ManifestEntry(kMenus, "loadsavegame.png")), 412, 690);
    // A question on top, as the yes/no dialog shows it.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_paint(cr);
    const Canvas panel = MakePanel(ManifestEntry(kGraphics, "inputlong.png"));
    const double dx = (1024 - panel.Width()) / 2, dy = (768 - panel.Height()) / 2;
    Put(cr, panel, dx, dy);
    const std::string question = "Do you really want to delete this file?";
    // The question is centred on x 512, 40 pixels below the panel's top.
    DrawBitmapText(cr, Load(20), question, std::round(512 - Width(Load(20), question) / 2), dy + 40,
                   {1, 1, 1}, true);
    const Canvas yes = MakeButton(ManifestEntry(kMenus, "YesMO.png"));
    const Canvas no = MakeButton(ManifestEntry(kMenus, "No.png"));
    // Yes and No sit 25 pixels either side of the centre line, their bottoms 20 pixels above the
    // panel's bottom.
    Put(cr, yes, 512 - 25 - yes.Width(), dy + panel.Height() - 20 - yes.Height());
    Put(cr, no, 512 + 25, dy + panel.Height() - 20 - no.Height());
    return c;
}

} // namespace assetgen
