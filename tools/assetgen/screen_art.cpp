/*
 * Draws the marquee-styled screen art (pointer, logos, headers, loading pieces, panels, badges,
 * slider, level cards, boxes and the application icon), each onto a new Canvas sized for it. The
 * pieces are composed from the shared helpers NightPanel, BrassFrame, Bulb, Glow, BrassPattern and
 * DrawText, and are layered in call order, so later fills and strokes sit on top. Functions that
 * take an AssetSpec read its text, its a field as a variant selector, or b and c as the size.
 * MarqueeSign combines a dark board, a brass frame and a ring of lit bulbs, and the logo, the
 * header and two badges all use it.
 */
#include "tools/assetgen/screen_art.h"

#include "tools/assetgen/ui_art.h"

#include <cmath>

namespace assetgen {
namespace {

// Bulbs evenly spaced along the outline of a rounded rectangle.
void BulbRing(cairo_t* cr, double x, double y, double w, double h, double r, double spacing,
              double bulbRadius, bool lit) {
    // Perimeter is two straight widths, two straight heights and four quarter circles: w 100, h 60
    // and r 10 give 80, 40 and arcs of 15.71, a perimeter of 302.8, which rounds to 15 bulbs at
    // spacing 20. At least four bulbs are placed.
    const double straightW = w - 2 * r, straightH = h - 2 * r;
    const double arc = M_PI * r / 2;
    const double perimeter = 2 * straightW + 2 * straightH + 4 * arc;
    const int count = std::max(4, static_cast<int>(std::round(perimeter / spacing)));
    for (int i = 0; i < count; ++i) {
        // Bulbs are spaced by distance along the outline, starting at the left end of the top edge
        // and going clockwise on screen; each branch subtracts the previous segment's length, so d
        // becomes the distance into the current segment.
        double d = perimeter * i / count;
        double px = 0, py = 0;
        auto corner = [&](double cx, double cy, double a0) {
            // Dividing the arc length d by r turns it into an angle, added to the angle at which
            // that corner's arc begins.
            const double a = a0 + d / r;
            px = cx + std::cos(a) * r;
            py = cy + std::sin(a) * r;
        };
        if (d < straightW) {
            px = x + r + d;
            py = y;
        } else if ((d -= straightW) < arc) {
            corner(x + w - r, y + r, -M_PI / 2);
        } else if ((d -= arc) < straightH) {
            px = x + w;
            py = y + r + d;
        } else if ((d -= straightH) < arc) {
            corner(x + w - r, y + h - r, 0);
        } else if ((d -= arc) < straightW) {
            px = x + w - r - d;
            py = y + h;
        } else if ((d -= straightW) < arc) {
            corner(x + r, y + h - r, M_PI / 2);
        } else if ((d -= arc) < straightH) {
            px = x;
            py = y + h - r - d;
        } else {
            d -= straightH;
            corner(x + r, y + r, M_PI);
        }
        Bulb(cr, px, py, bulbRadius, lit, 2.8);
    }
}

// A marquee sign: dark board, brass frame, a ring of lit bulbs.
void MarqueeSign(cairo_t* cr, double x, double y, double w, double h, double r, double spacing,
                 double bulbRadius) {
    // The bulb ring is inset by 1.4 bulb radii, half of the 2.8 radii passed to BrassFrame, and
    // its corner radius shrinks by the same amount but never below 1.
    NightPanel(cr, x, y, w, h, r, 0, 0.96);
    BrassFrame(cr, x, y, w, h, r, bulbRadius * 2.8);
    BulbRing(cr, x + bulbRadius * 1.4, y + bulbRadius * 1.4, w - bulbRadius * 2.8,
             h - bulbRadius * 2.8, std::max(1.0, r - bulbRadius * 1.4), spacing, bulbRadius, true);
}

} // namespace

Canvas MakePointer() {
    Canvas c(32, 32);
    cairo_t* cr = c.Cr();
    // Builds the arrow outline offset by (dx, dy), so one path serves for both the shadow and the
    // body.
    auto arrow = [cr](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0.6 + dx, 0.6 + dy);
        cairo_line_to(cr, 0.6 + dx, 22 + dy);
        cairo_line_to(cr, 6 + dx, 17 + dy);
        cairo_line_to(cr, 10 + dx, 25.5 + dy);
        cairo_line_to(cr, 13.6 + dx, 23.8 + dy);
        cairo_line_to(cr, 9.7 + dx, 15.6 + dy);
        cairo_line_to(cr, 16.6 + dx, 15.6 + dy);
        cairo_close_path(cr);
    };
    // The shadow is filled first, 2 pixels right and 2.5 down, so the body covers all but its
    // lower-right edge.
    arrow(2, 2.5);
    SetColor(cr, Hex(0x000000), 0.35);
    cairo_fill(cr);
    arrow(0, 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 26);
    AddStop(p, 0.0, Hex(0xFFFFFF));
    AddStop(p, 1.0, palette::kIvory);
    cairo_set_source(cr, p);
    // fill_preserve keeps the path for the dark outline stroke that follows.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetColor(cr, palette::kNight);
    cairo_stroke(cr);
    // A brass accent along the inner edge.
    cairo_move_to(cr, 2.6, 6);
    cairo_line_to(cr, 2.6, 17.5);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, palette::kBrassDark, 0.9);
    cairo_stroke(cr);
    return c;
}

Canvas MakeSplashLogo(const AssetSpec& asset) {
    const int w = 560, h = 320;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    const double cx = w / 2.0, cy = 118;
    Glow(cr, cx, cy, 150, palette::kBulbHalo, 0.22);
    // Emblem: a brass ring with a lattice heart and a spark breaking out of it.
    cairo_set_line_width(cr, 13);
    // The brass pattern stays the source for both the ring and the diagonal handle until it is
    // destroyed; the round cap affects only the handle because it is set after the ring is
    // stroked.
    cairo_pattern_t* ring = BrassPattern(cx, cy - 80, cx, cy + 80);
    cairo_set_source(cr, ring);
    cairo_arc(cr, cx, cy, 74, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 14);
    cairo_move_to(cr, cx + 38, cy + 38);
    cairo_line_to(cr, cx + 92, cy + 92);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(ring);
    // The inside of the ring is clipped to radius 64, so the indigo fill and the lattice stay
    // inside it; restore lifts the clip before the glow and star.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 64, 0, 2 * M_PI);
    cairo_clip(cr);
    SetColor(cr, palette::kIndigo);
    cairo_paint(cr);
    Lattice(cr, cx - 70, cy - 70, 140, 140, 18, palette::kBrassLight, 0.35, 1.5);
    cairo_restore(cr);
    Glow(cr, cx, cy, 46, palette::kBulbHalo, 0.7);
    Star(cr, cx, cy, 34, 9, 4);
    SetColor(cr, palette::kBulbCore);
    cairo_fill(cr);
    // A lit bulb caps the handle's outer end at (cx + 92, cy + 92).
    Bulb(cr, cx + 92, cy + 92, 7, true, 3);
    TextStyle name;
    name.face = Face::Title;
    name.size = 46;
    name.color = palette::kIvory;
    name.shadow = 0.6;
    name.shadowOffset = 2.5;
    // The text is split at the first space: the first word becomes the title and the rest is
    // uppercased beneath it. With no space, find returns npos and npos + 1 wraps to 0, so both
    // parts are the whole text.
    const std::string word = asset.text.substr(0, asset.text.find(' '));
    const std::string rest = asset.text.substr(asset.text.find(' ') + 1);
    DrawText(cr, word, cx, 250, name);
    TextStyle sub;
    sub.face = Face::Label;
    sub.size = 20;
    sub.color = palette::kBrassLight;
    sub.letterSpacing = 9;
    std::string upper;
    for (char ch : rest) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    DrawText(cr, upper, cx, 294, sub);
    return c;
}

Canvas MakeLoadingBar(bool empty) {
    const int w = 440, h = 36;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // The bar is inset 3 pixels across and 5 down, to 434 by 26, and rounded by half its height so
    // both ends are semicircles.
    const double x = 3, y = 5, bw = w - 6, bh = h - 10;
    RoundedRect(cr, x, y, bw, bh, bh / 2);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + bh);
    if (empty) {
        AddStop(fill, 0.0, Hex(0x070A1C));
        AddStop(fill, 1.0, Hex(0x1A1F40));
    } else {
        AddStop(fill, 0.0, Hex(0xFFE9A8));
        AddStop(fill, 0.5, palette::kBrassLight);
        AddStop(fill, 1.0, palette::kBrassDark);
    }
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // A row of bulbs inside the bar: lit on the full bar, dark on the empty track.
    for (int i = 0; i < 14; ++i) {
        // Fourteen bulbs from 18 pixels inside each end, 398 / 13, about 30.6 pixels apart.
        const double bx = x + 18 + i * (bw - 36) / 13.0;
        Bulb(cr, bx, y + bh / 2, 5.2, !empty, 2.2);
    }
    // The brass frame is drawn last, so it lies over both the fill and the bulbs.
    BrassFrame(cr, x, y, bw, bh, bh / 2, 2.5);
    return c;
}

Canvas MakeLoadingText(const AssetSpec& asset) {
    const int w = 320, h = 80;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    Glow(cr, w / 2.0, h / 2.0, 110, palette::kBulbHalo, 0.12);
    TextStyle style;
    style.face = Face::Title;
    style.size = 40;
    style.shadow = 0.6;
    style.shadowOffset = 2;
    // Anchoring the text 14 pixels left of centre leaves room for three trailing dots, which start
    // tw / 2 + 10 right of that anchor, 13 pixels apart and 12 pixels lower.
    DrawText(cr, asset.text, w / 2.0 - 14, h / 2.0, style);
    const double tw = TextWidth(cr, asset.text, style);
    for (int i = 0; i < 3; ++i) {
        Bulb(cr, w / 2.0 - 14 + tw / 2 + 10 + i * 13, h / 2.0 + 12, 3.2, true, 2.5);
    }
    return c;
}

Canvas MakeLogo(const AssetSpec& asset) {
    const int w = 660, h = 236;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    Glow(cr, w / 2.0, h / 2.0, 330, palette::kBulbHalo, 0.10);
    // The sign is inset 14 pixels left and right, 12 at the top and 18 at the bottom, with corner
    // radius 34 and a bulb every 31 pixels of outline.
    MarqueeSign(cr, 14, 12, w - 28, h - 30, 34, 31, 5.6);
    // Lattice diamonds flanking the title.
    const double cy = 100;
    for (int side = -1; side <= 1; side += 2) {
        // Diamonds sit 270 pixels either side of centre, at x 60 and 600.
        const double dx = w / 2.0 + side * 270;
        Diamond(cr, dx, cy + 4, 13, 20);
        cairo_pattern_t* p = BrassPattern(dx, cy - 16, dx, cy + 24);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        Bulb(cr, dx, cy + 4, 4.5, true, 3);
    }
    TextStyle title;
    title.face = Face::Title;
    title.size = 62;
    title.color = palette::kIvory;
    title.shadow = 0.7;
    title.shadowOffset = 3;
    title.outline = 1.2;
    title.outlineColor = Hex(0x8A5E1C);
    // The title size is replaced by FitSize's result for a 480-pixel limit, which is the space
    // between the diamonds.
    title.size = FitSize(cr, asset.text, title, 480);
    // Warm light behind the letters, as if the sign were lit from inside.
    Glow(cr, w / 2.0, cy, 200, palette::kBulbHalo, 0.18);
    DrawText(cr, asset.text, w / 2.0, cy, title);
    TextStyle sub;
    sub.face = Face::Label;
    sub.size = 16;
    sub.color = palette::kBrassLight;
    sub.letterSpacing = 7;
    sub.shadow = 0.6;
    DrawText(cr, "CROSSWORD PUZZLES", w / 2.0, 158, sub);
    return c;
}

Canvas MakeHeader(const AssetSpec& asset) {
    const int w = 560, h = 88;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // A corner radius of half the sign's 74-pixel height makes the header pill-shaped.
    MarqueeSign(cr, 6, 6, w - 12, h - 14, (h - 14) / 2.0, 27, 4.2);
    TextStyle title;
    title.face = Face::Title;
    title.size = 36;
    title.shadow = 0.7;
    title.shadowOffset = 2;
    title.size = FitSize(cr, asset.text, title, w - 110);
    Glow(cr, w / 2.0, h / 2.0 - 2, 160, palette::kBulbHalo, 0.12);
    DrawText(cr, asset.text, w / 2.0, h / 2.0 - 3, title);
    return c;
}

Canvas MakePanel(const AssetSpec& asset) {
    // Size comes from the spec's b and c; a panel under 100 pixels high counts as small and gets a
    // 6-pixel margin and radius 16 instead of 8 and 22.
    const int w = asset.b, h = asset.c;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    const bool small = h < 100;
    const double m = small ? 6 : 8;
    const double r = small ? 16 : 22;
    if (asset.a == kGlowPanel) {
        // Concentric halo layers, from m pixels outside the board down to 1, each at 11% opacity;
        // areas nearer the board are covered by more layers, so the halo fades toward the canvas
        // edge.
        for (int i = static_cast<int>(m); i >= 1; --i) {
            SetColor(cr, palette::kBulbHalo, 0.11);
            RoundedRect(cr, m - i, m - i, w - 2 * m + 2 * i, h - 2 * m + 2 * i, r + i);
            cairo_fill(cr);
        }
    }
    // Dialog backgrounds are a little more opaque than the other panels, so their questions
    // stay readable over whatever screen is behind them.
    const bool dialog = asset.file == "input.png" || asset.file == "inputlong.png" ||
                        asset.file == "entername.png" || asset.file == "manager.png" ||
                        asset.file == "menu.png" || asset.file == "endlevelback.png";
    NightPanel(cr, m, m, w - 2 * m, h - 2 * m, r, small ? 2.2 : 3, dialog ? 0.94 : 0.85);
    if (asset.a == kGlowPanel) {
        // Warm light creeping in from the edges; the middle stays dark so white text reads.
        cairo_save(cr);
        RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
        cairo_clip(cr);
        // Strokes of width 18, 14, 10 and 6 are centred on the clipped outline, so only their
        // inner halves show; four faint layers stack at the edge and fewer further in.
        for (int width = 18; width >= 4; width -= 4) {
            RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
            cairo_set_line_width(cr, width);
            SetColor(cr, palette::kAmber, 0.07);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        RoundedRect(cr, m + 1, m + 1, w - 2 * m - 2, h - 2 * m - 2, r);
        SetColor(cr, palette::kBulbCore, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else if (!small) {
        // Corner bulbs on the larger panels.
        const double inset = m + 12;
        // Four bulbs, each 12 pixels inside a corner of the board.
        for (double bx : {inset, w - inset}) {
            for (double by : {inset, h - inset}) {
                Bulb(cr, bx, by, 3.6, true, 2.6);
            }
        }
    }
    return c;
}

Canvas MakeBadge(const AssetSpec& asset) {
    switch (asset.a) {
    case kBadgePaused:
    case kBadgeGenerating: {
        // Paused and generating badges differ in width, 340 against 460, and in starting text
        // size; both fit their text to 90 pixels less than the width.
        const int w = asset.a == kBadgePaused ? 340 : 460, h = 120;
        Canvas c(w, h);
        cairo_t* cr = c.Cr();
        MarqueeSign(cr, 8, 8, w - 16, h - 16, 30, 28, 4.6);
        TextStyle title;
        title.face = Face::Title;
        title.size = asset.a == kBadgePaused ? 42 : 32;
        title.shadow = 0.7;
        title.shadowOffset = 2;
        title.size = FitSize(cr, asset.text, title, w - 90);
        DrawText(cr, asset.text, w / 2.0, h / 2.0, title);
        return c;
    }
    case kBadgeTick: {
        Canvas c(40, 40);
        cairo_t* cr = c.Cr();
        Glow(cr, 20, 20, 20, palette::kBulbHalo, 0.45);
        cairo_arc(cr, 20, 20, 13.5, 0, 2 * M_PI);
        cairo_pattern_t* p = BrassPattern(20, 6, 20, 34);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_arc(cr, 20, 20, 11, 0, 2 * M_PI);
        SetColor(cr, Hex(0x1F6B3A));
        cairo_fill(cr);
        DrawIcon(cr, kIconTick, 20, 20.5, 16, palette::kIvory);
        return c;
    }
    default: {
        Canvas c(48, 48);
        cairo_t* cr = c.Cr();
        cairo_arc(cr, 24, 24, 21, 0, 2 * M_PI);
        cairo_pattern_t* p = BrassPattern(24, 3, 24, 45);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_arc(cr, 24, 24, 18, 0, 2 * M_PI);
        SetColor(cr, palette::kIndigo);
        cairo_fill(cr);
        // Every badge type other than music gets the speaker.
        if (asset.a == kBadgeMusic) {
            DrawIcon(cr, kIconNote, 24, 24, 24, palette::kIvory);
        } else {
            // A small speaker with sound waves.
            SetColor(cr, palette::kIvory);
            cairo_move_to(cr, 12, 20);
            cairo_line_to(cr, 17, 20);
            cairo_line_to(cr, 24, 14);
            cairo_line_to(cr, 24, 34);
            cairo_line_to(cr, 17, 28);
            cairo_line_to(cr, 12, 28);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_line_width(cr, 2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // Two sound waves drawn as arcs of plus and minus 0.9 radians around (25, 24).
            for (double r : {5.0, 9.5}) {
                cairo_arc(cr, 25, 24, r, -0.9, 0.9);
                cairo_stroke(cr);
            }
        }
        return c;
    }
    }
}

Canvas MakeSlider() {
    const int w = 300, h = 30;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    const double gy = h / 2.0;
    RoundedRect(cr, 2, gy - 6, w - 4, 12, 6);
    cairo_pattern_t* groove = cairo_pattern_create_linear(0, gy - 6, 0, gy + 6);
    AddStop(groove, 0.0, Hex(0x05081A));
    AddStop(groove, 1.0, Hex(0x262C56));
    cairo_set_source(cr, groove);
    cairo_fill(cr);
    cairo_pattern_destroy(groove);
    BrassFrame(cr, 2, gy - 6, w - 4, 12, 6, 2);
    // Eleven ticks from x 14 to 286, 27.2 pixels apart; ticks 0, 5 and 10 are taller and brighter.
    for (int i = 0; i <= 10; ++i) {
        const double x = 14 + i * (w - 28) / 10.0;
        SetColor(cr, palette::kBrassLight, i % 5 == 0 ? 0.8 : 0.45);
        cairo_rectangle(cr, x - 0.75, gy + 8, 1.5, i % 5 == 0 ? 6 : 4);
        cairo_fill(cr);
    }
    return c;
}

Canvas MakeMarker() {
    const int w = 24, h = 30;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // The shadow shape is offset 1.5 pixels right and 2 down from the brass body drawn over it.
    SetColor(cr, Hex(0x000000), 0.4);
    RoundedRect(cr, 3, 3, w - 4, h - 4, 7);
    cairo_fill(cr);
    RoundedRect(cr, 1.5, 1, w - 4, h - 3, 7);
    cairo_pattern_t* p = BrassPattern(0, 1, 0, h - 2);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, palette::kBrassShadow);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Bulb(cr, w / 2.0 - 0.5, h / 2.0 - 0.5, 5, true, 1.6);
    return c;
}

Canvas MakeLevelBack() {
    // Same size and rounded rectangle as MakeLevelHighlight, so the highlight lines up when both
    // are centred on one point.
    const int w = 190, h = 136;
    Canvas c(w, h);
    NightPanel(c.Cr(), 4, 4, w - 8, h - 8, 14, 2.2, 0.86);
    return c;
}

Canvas MakeLevelHighlight() {
    const int w = 190, h = 136;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // Four halo strokes of width 10, 8, 6 and 4, each at 12%, overlap most near the line, so the
    // glow brightens toward it; the 3-pixel core line goes on top.
    for (int i = 4; i >= 1; --i) {
        cairo_set_line_width(cr, 2.0 * i + 2);
        SetColor(cr, palette::kBulbHalo, 0.12);
        RoundedRect(cr, 4, 4, w - 8, h - 8, 14);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kBulbCore, 0.95);
    RoundedRect(cr, 4, 4, w - 8, h - 8, 14);
    cairo_stroke(cr);
    return c;
}

Canvas MakeWordBox(bool tray) {
    // The tray variant is 476 pixels wide and the other 296; both are 748 high.
    const int w = tray ? 476 : 296, h = 748;
    Canvas c(w, h);
    NightPanel(c.Cr(), 2, 3, w - 4, h - 6, 16, 2.5, 0.80);
    return c;
}

Canvas MakePieceBox() {
    const int w = 156, h = 156;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    NightPanel(cr, 3, 3, w - 6, h - 6, 12, 2.5, 0.9);
    return c;
}

void PaintIcon(cairo_t* cr) {
    const int size = kIconSize;
    NightPanel(cr, 8, 8, size - 16, size - 16, 40, 10, 1.0);
    // A tiny solved crossword (LIT, MAP; LAM, TOP) around one block, the initials lit.
    const double cell = 58, gap = 6, origin = (size - (3 * cell + 2 * gap)) / 2.0;
    const char* letters[3][3] = {{"L", "I", "T"}, {"A", "", "O"}, {"M", "A", "P"}};
    TextStyle tile;
    tile.face = Face::Title;
    tile.size = 38;
    tile.color = palette::kNight;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const double x = origin + col * (cell + gap), y = origin + row * (cell + gap);
            const std::string letter = letters[row][col];
            RoundedRect(cr, x, y, cell, cell, 8);
            // Every L and M tile is brass, the empty centre takes the block colour, and the other
            // letters sit on ivory.
            const bool initial = letter == "L" || letter == "M";
            SetColor(cr, letter.empty() ? palette::kBlock
                                        : (initial ? palette::kBrassLight : palette::kIvory));
            cairo_fill(cr);
            if (!letter.empty()) {
                DrawText(cr, letter, x + cell / 2, y + cell / 2 + 1, tile);
            }
        }
    }
    // Marquee bulbs along the frame.
    for (int i = 0; i < 5; ++i) {
        // Five bulbs at x 40 to 216, 44 pixels apart, along both the top and bottom edges, 20
        // pixels in.
        const double t = 40 + i * 44;
        Bulb(cr, t, 20, 4, true, 2.2);
        Bulb(cr, t, size - 20, 4, true, 2.2);
    }
}

// Paints the shared icon picture onto a square canvas kIconSize pixels on each side.
Canvas MakeIcon(const AssetSpec& asset) {
    Canvas c(kIconSize, kIconSize);
    PaintIcon(c.Cr());
    (void)asset;
    return c;
}

} // namespace assetgen
