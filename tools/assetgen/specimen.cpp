/*
 * Renders check images of the generated bitmap fonts. ParseFontDescription turns a font's text
 * description into glyph records, and CodePoints decodes UTF-8 text. DrawBitmapText blits each
 * glyph by masking the font texture through a clip rectangle. MakeFontSpecimen sets three sample
 * lines over bands that mark their line boxes. MakeTileSpecimen puts letters, clue numbers and
 * cipher numbers on tiles from tile_art, spaced like the game's 32-pixel cells.
 */
#include "tools/assetgen/specimen.h"

#include "tools/assetgen/bitmap_font.h"
#include "tools/assetgen/tile_art.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// The number found `width` characters after the first occurrence of key, or 0.
int ReadField(const std::string& line, const std::string& key, size_t width) {
    // Only the first 255 characters are searched, so a key that first appears later reads as 0.
    const std::string head = line.substr(0, 255);
    const size_t at = head.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    // Exactly `width` characters follow the key, and atoi reads their leading integer. For
    // example, "x=12 y=40" with width 4 gives "12 y", which reads as 12. A missing or non-numeric
    // field gives 0.
    const std::string field = head.substr(at + key.size(), width);
    return std::atoi(field.c_str());
}

// Decodes UTF-8. The lead byte sets the payload bits and the number of continuation bytes, and
// each continuation adds six bits. For example, 0xC3 0xA4 gives (0x03<<6)|0x24 = 228. A byte below
// 0xC0 becomes its own code point, and a sequence cut short by the end of the string keeps the
// bits it has.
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

struct LoadedFont {
    std::map<int, FntGlyph> glyphs;
    // This pointer is borrowed from the BitmapFont that MakeBitmapFont returns, so a LoadedFont
    // must not outlive that font.
    const Canvas* texture;
};

LoadedFont Load(int size) {
    const BitmapFont& font = MakeBitmapFont(size);
    return {ParseFontDescription(font.description), font.texture.get()};
}

double Width(const LoadedFont& font, const std::string& text) {
    double w = 0;
    for (int cp : CodePoints(text)) {
        auto it = font.glyphs.find(cp);
        // A code point with no glyph adds no width, matching DrawBitmapText, which skips it.
        w += it == font.glyphs.end() ? 0 : it->second.xAdvance;
    }
    return w;
}

// Draws text with its line top at y, tinted, optionally with the game's dark 1-pixel shadow.
void DrawBitmapText(cairo_t* cr, const LoadedFont& font, const std::string& text, double x,
                    double y, Rgb color, bool shadow) {
    // Pass 0 runs only when a shadow is wanted. It draws the text one pixel right and down in
    // half-opaque black; pass 1 then draws the tinted glyphs at x, y on top.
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
            // Positions are rounded to whole pixels so that glyph pixels map one-to-one onto
            // texture pixels.
            const double dx = std::round(pen + g.xOffset), dy = std::round(top + g.yOffset);
            cairo_rectangle(cr, dx, dy, g.width, g.height);
            // The clip limits the mask to this glyph's rectangle; without it the whole texture
            // would be stamped.
            cairo_clip(cr);
            if (pass == 0) {
                SetColor(cr, Hex(0x000000), 0.5);
            } else {
                SetColor(cr, color);
            }
            // The texture is shifted by -g.x, -g.y so the glyph's rectangle in the atlas lands at
            // dx, dy. Its alpha masks the flat source colour, which is how any tint applies.
            cairo_mask_surface(cr, font.texture->Surface(), dx - g.x, dy - g.y);
            cairo_restore(cr);
            pen += g.xAdvance;
        }
    }
}

} // namespace

std::map<int, FntGlyph> ParseFontDescription(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    size_t i = 0;
    // A leading "info" line is optional.
    if (i < lines.size() && lines[i].rfind("info", 0) == 0) {
        ++i;
    }
    // scaleW is read from the line after the optional info line, whatever that line starts with,
    // and that line is then skipped. Its value is only checked to be positive.
    const int scaleW = i < lines.size() ? ReadField(lines[i], "scaleW=", 4) : 0;
    ++i;
    if (i < lines.size() && lines[i].rfind("page", 0) == 0) {
        ++i;
    }
    if (i < lines.size() && lines[i].rfind("chars", 0) == 0) {
        ++i;
    }
    std::map<int, FntGlyph> glyphs;
    // Glyph lines run until a "kerning" line or the end. Lines without an id=, or with an id of 0
    // or less, are skipped, and a repeated id replaces the earlier entry.
    for (; i < lines.size() && lines[i].rfind("kerning", 0) != 0; ++i) {
        const std::string& line = lines[i];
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
    // The description is rejected when it has no glyphs or no positive scaleW.
    if (glyphs.empty() || scaleW <= 0) {
        throw std::runtime_error("font description holds no characters");
    }
    return glyphs;
}

Canvas MakeFontSpecimen(int size) {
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
    // The line box is 1.28 times the size, rounded; size 25 gives 32.
    const int lineBox = static_cast<int>(std::lround(size * 1.28));
    // There is a 12-pixel margin on every side around the widest line and the three line boxes.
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

Canvas MakeTileSpecimen() {
    const LoadedFont letters = Load(25);
    const LoadedFont small = Load(13);
    const LoadedFont numbers = Load(16);
    // The canvas is 352×128: ten 32-pixel cells plus a 16-pixel margin on each side, and three
    // rows plus margins.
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
        const double X = ox + 16 + i * 32, Y = oy + 16; // cell centre, as the game positions it
        DrawLetterTile(cr, X - 16, Y - 16, 32);
        const std::string text = samples[i].letter;
        // Letters are centred one pixel left of the cell centre and rounded. For example, a
        // 15-pixel-wide glyph at X=32 starts at round(23.5) = 24.
        DrawBitmapText(cr, letters, text, std::round(X - 1 - Width(letters, text) / 2), Y - 16,
                       samples[i].color, true);
        if (*samples[i].clue) {
            // The clue sits at the tile's top-left corner in black, without a shadow.
            DrawBitmapText(cr, small, samples[i].clue, X - 15, Y - 18, {0, 0, 0}, false);
        }
    }
    const char* cipher[] = {"3", "14", "26", "8"};
    for (int i = 0; i < 4; ++i) {
        const double X = ox + 16 + i * 32, Y = oy + 16 + 40;
        // The second cipher cell is drawn selected, and its number is blue with no shadow.
        if (i == 1) {
            DrawSelectedTile(cr, X - 16, Y - 16, 32);
        } else {
            DrawLetterTile(cr, X - 16, Y - 16, 32);
        }
        const Rgb color = i == 1 ? Rgb{0.1, 0.2, 1.0} : Rgb{1, 1, 0};
        DrawBitmapText(cr, numbers, cipher[i], std::round(X - 1 - Width(numbers, cipher[i]) / 2),
                       Y - 11, color, i != 1);
    }
    // A block tile fills slot 4 of the second row, right after the four cipher cells.
    DrawBlockTile(cr, ox + 4 * 32, oy + 40, 32);
    return c;
}

} // namespace assetgen
