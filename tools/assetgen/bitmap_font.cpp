/*
 * Builds bitmap fonts with FreeType for one pixel size. Each character of a fixed code list is
 * rendered into coverage bytes, then the glyphs are shelf-packed into a texture of fixed width
 * whose height is rounded up to a power of two. The coverage is written as white premultiplied
 * pixels into a Cairo canvas, and a text description is built with a header and one line per
 * glyph. MakeBitmapFont caches the result per size behind a mutex, so each size is built once per
 * run and the returned reference stays valid.
 */
#include "tools/assetgen/bitmap_font.h"

#include "tools/assetgen/fonts.h"
#include "tools/assetgen/gfx.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>

namespace assetgen {
namespace {

// One rendered character: its code point, bitmap size, and the offsets and advance written to the
// description. x and y are its place in the texture, set later by the shelf packer. coverage holds
// width × height bytes, row by row, with no row padding.
struct Glyph {
    int code = 0;
    int width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> coverage;
};

// Code points in the order they are packed and listed; the Latin-1 range skips 127–159.
std::vector<int> CharacterCodes() {
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c) {
        codes.push_back(c);
    }
    for (int c = 160; c <= 255; ++c) {
        codes.push_back(c);
    }
    // Typographic punctuation and the euro sign, found by the reader's search above 255.
    for (int c : {8211, 8212, 8216, 8217, 8220, 8221, 8226, 8230, 8364}) {
        codes.push_back(c);
    }
    return codes;
}

// Smallest power of two not below n, e.g. 150 gives 256; any n of 1 or less gives 1.
int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

BitmapFont Build(int size) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::cerr << "lm-assetgen: FreeType could not start\n";
        std::exit(1);
    }
    // Sizes up to 16 use the regular body face, larger ones the bold label face; the same choice
    // picks the face name and the bold flag in the info line.
    const Face faceKind = size <= 16 ? Face::Body : Face::Label;
    FT_Face face = nullptr;
    if (FT_New_Face(library, FontPath(faceKind).c_str(), 0, &face) != 0) {
        std::cerr << "lm-assetgen: cannot open " << FontPath(faceKind) << "\n";
        std::exit(1);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    // The game places text by the top of its line box, and centres a letter in a 32-pixel cell
    // by drawing the 25-pixel font 16 pixels above the cell's centre. So every font keeps its
    // capitals centred in a line box of about 1.28 em: the baseline sits half a capital below the
    // middle of that box.
    const int lineHeight = static_cast<int>(std::lround(size * 1.28));
    FT_Load_Char(face, 'H', FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
    const double capHeight = face->glyph->metrics.height / 64.0;
    // Example: size 25 gives lineHeight round(32.0) = 32; if the capital H were 18 pixels tall,
    // the baseline would sit round((32 + 18) / 2) = 25 pixels below the top of the line box.
    const int ascender = static_cast<int>(std::lround((lineHeight + capHeight) / 2));
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;

    std::vector<Glyph> glyphs;
    for (int code : CharacterCodes()) {
        // A face without a no-break space or soft hyphen lends the plain space and hyphen.
        int source = code;
        // FreeType returns index 0 for a character the face lacks. Only 160 and 173 borrow another
        // glyph; any other missing code, or one that fails to load, is left out of both the
        // texture and the chars count.
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0) {
            source = code == 160 ? ' ' : (code == 173 ? '-' : 0);
            if (source == 0) {
                continue;
            }
        }
        if (FT_Load_Char(face, static_cast<FT_ULong>(source), flags) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        Glyph g;
        g.code = code;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.xOffset = slot->bitmap_left;
        // Distance from the top of the line box down to the bitmap's first row, since bitmap_top
        // is measured up from the baseline.
        g.yOffset = ascender - slot->bitmap_top;
        // The advance is in 1/64 pixel, so adding 32 before shifting rounds to the nearest pixel:
        // 600 gives (600 + 32) >> 6 = 9.
        g.xAdvance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.coverage.resize(static_cast<size_t>(g.width) * g.height);
        // Copied row by row because the FreeType row pitch can be wider than the glyph.
        for (int row = 0; row < g.height; ++row) {
            const unsigned char* src = slot->bitmap.buffer + row * slot->bitmap.pitch;
            std::copy(src, src + g.width, g.coverage.begin() + static_cast<long>(row) * g.width);
        }
        glyphs.push_back(std::move(g));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    // Shelf packing, two pixels apart so filtered scaling never bleeds a neighbour in.
    const int pad = 2;
    // Width grows with size: 256 up to 16 pixels, 512 up to 25, 1024 above.
    const int texW = size <= 16 ? 256 : (size <= 25 ? 512 : 1024);
    int penX = pad, penY = pad, shelf = 0;
    for (Glyph& g : glyphs) {
        // A glyph that would cross the right edge starts a new shelf below the tallest glyph of
        // the current one. Glyphs wider than the texture are not checked.
        if (penX + g.width + pad > texW) {
            penX = pad;
            penY += shelf + pad;
            shelf = 0;
        }
        g.x = penX;
        g.y = penY;
        penX += g.width + pad;
        shelf = std::max(shelf, g.height);
    }
    // Example: if the last shelf starts at y = 130 and is 18 tall, 130 + 18 + 2 = 150 rounds up to
    // a height of 256.
    const int texH = NextPowerOfTwo(penY + shelf + pad);

    auto texture = std::make_shared<Canvas>(texW, texH);
    cairo_surface_t* surface = texture->Surface();
    // Cairo requires a flush before the pixel data is touched directly, and mark_dirty afterwards
    // so it drops any cached copy.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (const Glyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(g.y + row) * stride);
            for (int col = 0; col < g.width; ++col) {
                const uint32_t a = g.coverage[static_cast<size_t>(row) * g.width + col];
                // The surface stores each pixel as one 32-bit word with alpha in the top byte and
                // premultiplied colour, so white at coverage a has all four bytes equal to a.
                dst[g.x + col] = (a << 24) | (a << 16) | (a << 8) | a; // white, premultiplied
            }
        }
    }
    cairo_surface_mark_dirty(surface);

    const std::string name = "font" + std::to_string(size);
    std::string text;
    char line[256];
    // The spacing value reports the packing pad, so the reader knows glyphs sit two pixels apart.
    std::snprintf(line, sizeof line,
                  "info face=\"%s\" size=%d bold=%d italic=0 charset=\"\" unicode=1 stretchH=100 "
                  "smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d\n",
                  faceKind == Face::Body ? "Carlito" : "Lato", size, faceKind == Face::Body ? 0 : 1,
                  pad, pad);
    text += line;
    std::snprintf(line, sizeof line,
                  "common lineHeight=%-3d base=%-3d scaleW=%-4d scaleH=%-4d pages=1 packed=0\n",
                  lineHeight, ascender, texW, texH);
    text += line;
    std::snprintf(line, sizeof line, "page id=0 file=\"%s.png\"\n", name.c_str());
    text += line;
    std::snprintf(line, sizeof line, "chars count=%zu\n", glyphs.size());
    text += line;
    for (const Glyph& g : glyphs) {
        std::snprintf(line, sizeof line,
                      "char id=%-5d x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d "
                      "yoffset=%-3d xadvance=%-3d page=0  chnl=15\n",
                      g.code, g.x, g.y, g.width, g.height, g.xOffset, g.yOffset, g.xAdvance);
        text += line;
    }
    // The texture is also handed back as a canvas so the caller can show it on the contact sheet
    // without decoding the PNG.
    return BitmapFont{texture->Png(), text, texture};
}

} // namespace

// Build runs under the lock, so a second caller for the same size waits for the first build
// instead of starting its own. The map holds unique_ptrs, so references returned earlier stay
// valid when later sizes are added.
const BitmapFont& MakeBitmapFont(int size) {
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<BitmapFont>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(size);
    if (it == cache.end()) {
        it = cache.emplace(size, std::make_unique<BitmapFont>(Build(size))).first;
    }
    return *it->second;
}

} // namespace assetgen
