// Drawing helpers shared by every picture: a Cairo canvas, the theme's colours and the recurring
// pieces of the marquee look (brass rails, bulbs, night gradients, the lattice, ivory type).
#pragma once

#include "tools/assetgen/fonts.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double f);

namespace palette {
constexpr Rgb kNight = Hex(0x0E1430);
constexpr Rgb kIndigo = Hex(0x1F2A5C);
constexpr Rgb kPlum = Hex(0x3A1F4F);
constexpr Rgb kBrassDark = Hex(0xC9922E);
constexpr Rgb kBrassLight = Hex(0xF2C766);
constexpr Rgb kBrassShadow = Hex(0x6E4A14);
constexpr Rgb kBulbCore = Hex(0xFFF4D6);
constexpr Rgb kBulbHalo = Hex(0xFFD27A);
constexpr Rgb kIvory = Hex(0xF7F1E1);
constexpr Rgb kPanel = Hex(0x0B1026);
constexpr Rgb kTile = Hex(0x5B6FA8);
constexpr Rgb kBlock = Hex(0x121830);
constexpr Rgb kAmber = Hex(0xFFB347);
} // namespace palette

// An ARGB image being drawn.
class Canvas {
public:
    Canvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }
    std::vector<uint8_t> Png() const;
    // Straight (not premultiplied) RGBA rows, for encoders other than PNG.
    std::vector<uint8_t> Rgba() const;

private:
    int width_, height_;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
};

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// Brass running across the box (vertical = light from the top).
cairo_pattern_t* BrassPattern(double x0, double y0, double x1, double y1);
// A soft round glow centred at (x, y).
void Glow(cairo_t* cr, double x, double y, double radius, Rgb color, double alpha);
// A marquee bulb: dark glass when unlit, warm core and halo when lit.
void Bulb(cairo_t* cr, double x, double y, double radius, bool lit, double haloScale = 3.0);
// A brass frame of the given width around a rounded rectangle.
void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width);
// Faint diagonal lattice clipped to the current clip.
void Lattice(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgb color,
             double alpha, double lineWidth = 1.0);
// A night panel: translucent fill, inner lattice, brass edge.
void NightPanel(cairo_t* cr, double x, double y, double w, double h, double r, double edge,
                double opacity = 0.85);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry);

// Text. Positions are the centre of the text's cap height so labels of different lengths align.
struct TextStyle {
    Face face = Face::Label;
    double size = 20;
    Rgb color = palette::kIvory;
    double alpha = 1.0;
    double shadow = 0.55; // opacity of the drop shadow, 0 for none
    double shadowOffset = 1.5;
    double outline = 0; // width of a dark outline, 0 for none
    Rgb outlineColor = palette::kNight;
    bool brassFill = false; // brass gradient instead of a flat colour
    double letterSpacing = 0;
};
double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
double CapHeight(cairo_t* cr, const TextStyle& style);
void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
// Left-aligned at x, cap centre at cy.
void DrawTextLeft(cairo_t* cr, const std::string& text, double x, double cy,
                  const TextStyle& style);
// The largest size not above style.size at which text fits maxWidth.
double FitSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth);

} // namespace assetgen
