// TrueType image fonts: FreeType renders each glyph once, on first use, into a white pixmap whose
// alpha is the glyph's coverage; the renderer's colour tints it.

#include "platform/render.h"

#include "platform/display_internal.h"
#include "platform/texture_cache.h"
#include "platform/utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <unordered_map>

namespace platform {

namespace {

// Style bit that makes glyph textures filtered.
constexpr int kSmoothFont = 4;
constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";
constexpr int kDefaultFontSize = 15;

// One FreeType library for the process, made on the first call. A failed init is not retried, so
// it stays null and FromMemory then returns null.
FT_Library FreeType() {
    static FT_Library library = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
        }
    }
    return library;
}

// Mono bitmaps store one bit per pixel, highest bit first, so x 10 reads mask 0x80 >> 2 of byte 1.
// Gray values 0..num_grays-1 are scaled to 0..255. Other pixel modes give coverage 0, and an empty
// bitmap (such as a space) gives null.
std::shared_ptr<Pixmap> CoveragePixmap(const FT_Bitmap& bitmap) {
    int width = static_cast<int>(bitmap.width);
    int height = static_cast<int>(bitmap.rows);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    auto pixmap = std::make_shared<Pixmap>(width, height);
    for (int y = 0; y < height; ++y) {
        // FreeType's pitch may be negative; ptrdiff_t keeps the row offset signed and wide.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            uint8_t coverage = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                coverage = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
                coverage = static_cast<uint8_t>(row[x] * 255 / levels);
            }
            uint8_t* p = pixmap->Pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage;
        }
    }
    return pixmap;
}

} // namespace

struct ImageFont::Impl {
    struct Glyph {
        bool loaded = false;
        float advance = 0;
        int left = 0;
        int top = 0;
        std::shared_ptr<Pixmap> pixmap;
        CachedTexture texture;
    };

    std::vector<uint8_t> ttf; // the face reads from these bytes for as long as it lives
    FT_Face face = nullptr;
    int size = 0;
    int style = 0;
    int ascend = 0;
    int descend = 0;
    int height = 0;
    std::vector<Glyph> glyphs; // one slot per glyph of the face, filled on first use
    std::unordered_map<uint32_t, FT_UInt> glyphIndex;

    Impl() = default;
    // The face is owned and released in the destructor, so a copy would release it twice.
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // Members are destroyed after this body runs, so the face is done before ttf, the memory it
    // reads, is freed.
    ~Impl() {
        glyphs.clear();
        if (face) {
            FT_Done_Face(face);
        }
    }

    // FreeType's character map look-up, remembered: text is drawn again every frame.
    FT_UInt GlyphIndex(uint32_t code) {
        auto known = glyphIndex.find(code);
        if (known != glyphIndex.end()) {
            return known->second;
        }
        FT_UInt index = FT_Get_Char_Index(face, code);
        glyphIndex.emplace(code, index);
        return index;
    }

    // An index past the table falls back to slot 0. loaded is set before the attempt, so a glyph
    // that fails to load is not retried and keeps zero advance and no pixmap.
    Glyph& GlyphFor(uint32_t code) {
        FT_UInt index = GlyphIndex(code);
        if (index >= glyphs.size()) {
            index = 0;
        }
        Glyph& glyph = glyphs[index];
        if (!glyph.loaded) {
            glyph.loaded = true;
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
                FT_GlyphSlot slot = face->glyph;
                // FreeType advances are 26.6 fixed point: 576 / 64 gives 9 pixels.
                glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
                glyph.left = slot->bitmap_left;
                // Measured down from the ascender line: ascender 12 and bitmap_top 9 give 3, so
                // Draw's y is the top of the line, not the baseline.
                glyph.top = ascend - slot->bitmap_top;
                glyph.pixmap = CoveragePixmap(slot->bitmap);
            }
        }
        return glyph;
    }

    float Width(const std::string& text) {
        float width = 0;
        for (uint32_t code : utf8::Decode(text)) {
            // Skips codes below 32 exactly as Draw does, so measured and drawn widths agree.
            if (code >= 32) {
                width += GlyphFor(code).advance;
            }
        }
        return width;
    }

    void Draw(const std::string& text, float x, float y) {
        bool filtered = (style & kSmoothFont) != 0;
        // pen adds up the fractional advances without rounding them.
        float pen = 0;
        for (uint32_t code : utf8::Decode(text)) {
            if (code < 32) {
                continue; // control characters have no picture and no width
            }
            Glyph& glyph = GlyphFor(code);
            if (glyph.pixmap) {
                float left = pen + static_cast<float>(glyph.left);
                float top = static_cast<float>(glyph.top);
                detail::DrawTexture(glyph.texture.Get(*glyph.pixmap, filtered), nullptr, left, top,
                                    left + static_cast<float>(glyph.pixmap->Width()),
                                    top + static_cast<float>(glyph.pixmap->Height()), x, y);
            }
            pen += glyph.advance;
        }
    }
};

std::shared_ptr<ImageFont> ImageFont::FromMemory(std::vector<uint8_t> ttf, int size, int style) {
    FT_Library library = FreeType();
    if (!library || ttf.empty() || size < 1) {
        return nullptr;
    }
    auto impl = std::make_shared<Impl>();
    impl->ttf = std::move(ttf);
    if (FT_New_Memory_Face(library, impl->ttf.data(), static_cast<FT_Long>(impl->ttf.size()), 0,
                           &impl->face) != 0) {
        impl->face = nullptr;
        return nullptr;
    }
    // A face with fixed sizes may refuse the one asked for: take the largest smaller one.
    int accepted = size;
    // Tries smaller sizes one at a time: a face that refuses 20 but accepts 18 gets 18, and
    // nothing accepted down to 1 makes it fail.
    while (accepted > 0 && FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(accepted)) != 0) {
        --accepted;
    }
    if (accepted == 0) {
        return nullptr;
    }
    const FT_Size_Metrics& metrics = impl->face->size->metrics;
    impl->size = accepted;
    impl->style = style;
    // Shifting by 6 drops the 26.6 fraction of FreeType's metrics.
    impl->ascend = static_cast<int>(metrics.ascender >> 6);
    impl->descend = static_cast<int>(metrics.descender >> 6);
    impl->height = static_cast<int>(metrics.height >> 6);
    // At least one slot, so GlyphFor's fallback to index 0 always exists.
    impl->glyphs.resize(static_cast<size_t>(std::max<FT_Long>(impl->face->num_glyphs, 1)));
    auto font = std::make_shared<ImageFont>();
    font->impl = std::move(impl);
    return font;
}

std::shared_ptr<ImageFont> ImageFont::Load(const std::string& path, int size, int style) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    return FromMemory(std::move(data), size, style);
}

int ImageFont::Size() const {
    return impl ? impl->size : 0;
}
int ImageFont::Ascend() const {
    return impl ? impl->ascend : 0;
}
int ImageFont::Descend() const {
    return impl ? impl->descend : 0;
}
int ImageFont::Height() const {
    return impl ? impl->height : 0;
}
int ImageFont::Style() const {
    return impl ? impl->style : 0;
}

int ImageFont::TextWidth(const std::string& utf8) const {
    return impl ? static_cast<int>(impl->Width(utf8)) : 0;
}

// ---- the current font ----

namespace {

std::shared_ptr<ImageFont> currentFont;

// Text drawn before any font is chosen (error screens, the debug panel) still shows.
const std::shared_ptr<ImageFont>& DefaultFont() {
    // Loaded once, and a failure is remembered: without the file, DrawText shows nothing and
    // widths are 0 until a font is set.
    static std::shared_ptr<ImageFont> font;
    static bool tried = false;
    if (!tried) {
        tried = true;
        font = ImageFont::Load(kDefaultFontPath, kDefaultFontSize, 0);
    }
    return font;
}

const std::shared_ptr<ImageFont>& ActiveFont() {
    return currentFont ? currentFont : DefaultFont();
}

} // namespace

void SetImageFont(std::shared_ptr<ImageFont> font) {
    currentFont = std::move(font);
}

std::shared_ptr<ImageFont> GetImageFont() {
    // Returns only the font that was set: null while the default font is in use.
    return currentFont;
}

void DrawText(const std::string& utf8, float x, float y) {
    const auto& font = ActiveFont();
    // Without a renderer nothing is drawn, and no glyph is loaded either.
    if (font && font->impl && detail::ActiveRenderer()) {
        font->impl->Draw(utf8, x, y);
    }
}

int TextWidth(const std::string& utf8) {
    const auto& font = ActiveFont();
    return font ? font->TextWidth(utf8) : 0;
}

// The text is ignored: any string gets the active font's line height.
int TextHeight(const std::string&) {
    const auto& font = ActiveFont();
    return font ? font->Height() : 0;
}

} // namespace platform
