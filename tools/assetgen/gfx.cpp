/*
 * Draws the recurring pieces of the generated pictures onto a Cairo ARGB canvas and reads the
 * result back as PNG bytes or straight RGBA. Canvas owns the surface and its context through
 * unique_ptr deleters, and every helper draws through the cairo_t it is handed, normally
 * Canvas::Cr(). Composite pieces build on smaller ones: NightPanel uses RoundedRect, Lattice and
 * BrassFrame, Bulb uses Glow and BrassPattern, and the text calls select the font and add glyph
 * outlines to the path before filling. BrassFrame, Lattice, NightPanel and the text calls wrap
 * their state changes in save/restore, Glow and Bulb leave their last source set, and the shape
 * helpers only add to the current path.
 */
#include "tools/assetgen/gfx.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Linear blend with no clamping: t=0 gives a, t=1 gives b, and a red of 0.2 mixed toward 0.6 at
// t=0.25 gives 0.3.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Each channel is capped at 1.0 but not floored, so 0.6 scaled by 2 gives 1.0.
Rgb Scale(Rgb a, double f) {
    return {std::min(1.0, a.r * f), std::min(1.0, a.g * f), std::min(1.0, a.b * f)};
}

// surface_ is declared before cr_, so the surface exists when cairo_create runs, and cr_ is
// destroyed first.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), cairo_destroy) {}

namespace {
// Write callback for cairo_surface_write_to_png_stream: closure is the output vector, and each
// chunk is appended in the order Cairo emits it.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::vector<uint8_t> Canvas::Png() const {
    // Flush so drawing still pending inside Cairo reaches the pixels before they are encoded.
    cairo_surface_flush(surface_.get());
    std::vector<uint8_t> out;
    cairo_surface_write_to_png_stream(surface_.get(), AppendBytes, &out);
    return out;
}

std::vector<uint8_t> Canvas::Rgba() const {
    cairo_surface_flush(surface_.get());
    // Rows can be padded, so each row is located by the stride rather than width * 4.
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        // ARGB32 pixels are native 32-bit words with alpha in the top byte and premultiplied
        // colour, so reading whole words and shifting gives the channels regardless of byte order.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
            // Undoes premultiplication with rounding: a=128, c=64 gives (16320 + 64) / 128 = 128.
            // The result is capped at 255, and fully transparent pixels come out as 0.
            auto unpremultiply = [a](uint32_t c) {
                return static_cast<uint8_t>(
                    a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            o[0] = unpremultiply((p >> 16) & 0xFF);
            o[1] = unpremultiply((p >> 8) & 0xFF);
            o[2] = unpremultiply(p & 0xFF);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is clamped to half the shorter side so the corner arcs never cross: w=10, h=40,
    // r=8 becomes r=5 and gives fully round ends.
    r = std::min({r, w / 2, h / 2});
    // A new sub-path keeps Cairo from drawing a line from any earlier current point to the first
    // arc; the arcs then run clockwise from the top-right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Five stops alternate light and dark along the line from (x0, y0) to (x1, y1). The caller owns
// the returned pattern and must destroy it.
cairo_pattern_t* BrassPattern(double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStop(p, 0.0, palette::kBrassLight);
    AddStop(p, 0.18, Hex(0xFFE9A8));
    AddStop(p, 0.45, palette::kBrassLight);
    AddStop(p, 0.75, palette::kBrassDark);
    AddStop(p, 1.0, Hex(0x8A5E1C));
    return p;
}

void Glow(cairo_t* cr, double x, double y, double radius, Rgb color, double alpha) {
    // Alpha falls across the radius in steps of 1, 0.45, 0.12 and 0: an alpha of 0.55 gives 0.55,
    // about 0.25, about 0.066, then 0. The circle is appended to whatever path is current, so
    // callers call this with no path pending.
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    AddStop(p, 0.0, color, alpha);
    AddStop(p, 0.35, color, alpha * 0.45);
    AddStop(p, 0.7, color, alpha * 0.12);
    AddStop(p, 1.0, color, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Bulb(cairo_t* cr, double x, double y, double radius, bool lit, double haloScale) {
    // The halo is painted first so the ring and glass land on top of it; radius 4 with the default
    // haloScale of 3 gives a 12-pixel halo.
    if (lit) {
        Glow(cr, x, y, radius * haloScale, palette::kBulbHalo, 0.55);
    }
    // Brass socket ring.
    cairo_pattern_t* ring = BrassPattern(x, y - radius * 1.3, x, y + radius * 1.3);
    cairo_set_source(cr, ring);
    cairo_arc(cr, x, y, radius * 1.28, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    // The gradient's focus sits up and to the left of the centre, matching where the glint is
    // drawn below.
    cairo_pattern_t* glass =
        cairo_pattern_create_radial(x - radius * 0.3, y - radius * 0.35, 0, x, y, radius);
    if (lit) {
        AddStop(glass, 0.0, Hex(0xFFFFFF));
        AddStop(glass, 0.35, palette::kBulbCore);
        AddStop(glass, 0.85, palette::kBulbHalo);
        AddStop(glass, 1.0, Hex(0xE0A040));
    } else {
        AddStop(glass, 0.0, Hex(0x6A6478));
        AddStop(glass, 0.4, Hex(0x3A3550));
        AddStop(glass, 1.0, Hex(0x1A1830));
    }
    cairo_set_source(cr, glass);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // A small specular glint keeps even a dark bulb looking like glass.
    SetColor(cr, Hex(0xFFFFFF), lit ? 0.8 : 0.35);
    cairo_arc(cr, x - radius * 0.35, y - radius * 0.38, radius * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
}

void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
    cairo_save(cr);
    // With the even-odd rule the two nested rounded rectangles fill only the band between them.
    // The inner radius shrinks by the band width, floored at 0, so the band keeps an even
    // thickness at the corners.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRect(cr, x, y, w, h, r);
    RoundedRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0, r - width));
    cairo_pattern_t* p = BrassPattern(x, y, x, y + h);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // Dark hairlines on both edges give the rail its depth.
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, palette::kBrassShadow, 0.8);
    cairo_new_path(cr);
    // The half-pixel insets put the 1-pixel hairlines on pixel centres: the outer one moves in by
    // 0.5 and the inner one out by 0.5.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    cairo_stroke(cr);
    RoundedRect(cr, x + width - 0.5, y + width - 0.5, w - 2 * width + 1, h - 2 * width + 1,
                std::max(0.0, r - width));
    cairo_stroke(cr);
    // A bright line just inside the outer edge along the top.
    SetColor(cr, Hex(0xFFF1C4), 0.55);
    // The bright line stops r short of each end so it stays on the straight part of the top edge.
    cairo_move_to(cr, x + r, y + 1.5);
    cairo_line_to(cr, x + w - r, y + 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Lattice(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgb color,
             double alpha, double lineWidth) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // cairo_clip uses up the rectangle path, so the diagonals start on an empty path and are cut
    // to the box.
    cairo_clip(cr);
    SetColor(cr, color, alpha);
    cairo_set_line_width(cr, lineWidth);
    const double span = w + h;
    // Starting at -h lets lines that begin left of the box still cover its lower-left corner.
    // w=100, h=40, spacing 22 gives d = -40, -18, 4 … 136: nine offsets, each drawing one line of
    // each diagonal, all stroked at once.
    for (double d = -h; d < w + h; d += spacing) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + h, y + h);
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    (void)span;
    cairo_stroke(cr);
    cairo_restore(cr);
}

void NightPanel(cairo_t* cr, double x, double y, double w, double h, double r, double edge,
                double opacity) {
    cairo_save(cr);
    // Soft outer shadow.
    for (int i = 6; i >= 1; --i) {
        SetColor(cr, Hex(0x000000), 0.05);
        RoundedRect(cr, x - i + 2, y - i + 4, w + 2 * i - 4, h + 2 * i - 4, r + i);
        cairo_fill(cr);
    }
    RoundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* fill = cairo_pattern_create_linear(x, y, x, y + h);
    AddStop(fill, 0.0, Mix(palette::kPanel, palette::kIndigo, 0.45), opacity);
    AddStop(fill, 0.5, palette::kPanel, opacity);
    AddStop(fill, 1.0, Mix(palette::kPanel, palette::kPlum, 0.35), opacity);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // fill_preserve kept the panel outline, so this clips the lattice and the painted sheen to the
    // panel's shape; the restore below removes the clip before the frame is drawn.
    cairo_clip(cr);
    Lattice(cr, x, y, w, h, 22, palette::kBrassLight, 0.045);
    // Inner top sheen.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(x, y, x, y + std::min(h, 60.0));
    AddStop(sheen, 0.0, palette::kIvory, 0.08);
    AddStop(sheen, 1.0, palette::kIvory, 0.0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    if (edge > 0) {
        BrassFrame(cr, x, y, w, h, r, edge);
    }
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    // Builds 2 * points vertices alternating outer and inner radius, starting straight up and
    // spaced π/points apart; points=5 gives ten vertices 36° apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double rad = (i % 2 == 0) ? outer : inner;
        const double px = cx + std::cos(a) * rad;
        const double py = cy + std::sin(a) * rad;
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    // Vertices run top, right, bottom, left around the centre, rx and ry being half-widths.
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
}

namespace {

void SelectFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, CairoFace(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey antialiasing, slight hinting and unhinted metrics, so advances scale smoothly with the
    // size instead of snapping to whole pixels.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Adds the text outline to the path, glyph by glyph when letters are spaced out.
void TextPath(cairo_t* cr, const std::string& text, double x, double baseline,
              const TextStyle& style) {
    if (style.letterSpacing == 0) {
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, text.c_str());
        return;
    }
    // Each char is measured on its own and the pen advances by its x_advance plus letterSpacing.
    double pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string ch = text.substr(i, 1);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, ch.c_str(), &ext);
        cairo_move_to(cr, pen, baseline);
        cairo_text_path(cr, ch.c_str());
        pen += ext.x_advance + style.letterSpacing;
    }
}

} // namespace

double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_save(cr);
    SelectFont(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // Spacing goes only between chars, size - 1 gaps: "ABC" with letterSpacing 2 adds 4 to the
    // measured advance. Empty text adds nothing.
    double spacing = text.empty() ? 0 : style.letterSpacing * static_cast<double>(text.size() - 1);
    return ext.x_advance + spacing;
}

double CapHeight(cairo_t* cr, const TextStyle& style) {
    cairo_save(cr);
    SelectFont(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "H", &ext);
    cairo_restore(cr);
    // y_bearing of "H" is negative above the baseline, so negating it gives the cap height: -14
    // gives 14.
    return -ext.y_bearing;
}

void DrawTextLeft(cairo_t* cr, const std::string& text, double x, double cy,
                  const TextStyle& style) {
    // Dropping the baseline by half the cap height puts the cap centre on cy: cy=50 with a cap of
    // 14 gives a baseline at 57.
    const double baseline = cy + CapHeight(cr, style) / 2;
    cairo_save(cr);
    SelectFont(cr, style);
    // The shadow is filled first, offset down and right, with opacity shadow times alpha, so the
    // text covers it.
    if (style.shadow > 0) {
        cairo_new_path(cr);
        TextPath(cr, text, x + style.shadowOffset, baseline + style.shadowOffset, style);
        SetColor(cr, Hex(0x000000), style.shadow * style.alpha);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    TextPath(cr, text, x, baseline, style);
    if (style.outline > 0) {
        // The stroke is twice the outline width because the fill painted next covers its inner
        // half, leaving outline pixels of visible width outside the glyphs.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, style.outlineColor, style.alpha);
        cairo_stroke_preserve(cr);
    }
    if (style.brassFill) {
        const double cap = CapHeight(cr, style);
        // The brass gradient runs vertically from just above the cap top to just below the
        // baseline, so x is irrelevant and set to 0.
        cairo_pattern_t* p = BrassPattern(0, baseline - cap * 1.05, 0, baseline + cap * 0.1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        SetColor(cr, style.color, style.alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    // Centres the text by starting half its measured width left of cx.
    DrawTextLeft(cr, text, cx - TextWidth(cr, text, style) / 2, cy, style);
}

double FitSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth) {
    // Steps down by 0.5 until the text fits or the size is no longer above 6; a start of 6.3 can
    // stop at 5.8. style is a copy, so the caller's size is untouched.
    while (style.size > 6 && TextWidth(cr, text, style) > maxWidth) {
        style.size -= 0.5;
    }
    return style.size;
}

} // namespace assetgen
