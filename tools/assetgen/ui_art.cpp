/*
 * Draws the menu artwork: buttons in each style, the check box, arrow buttons, the On/Off toggle
 * and the background choice cards, each returned as a new Canvas sized for its control. Each maker
 * reads an AssetSpec: a holds the style, direction or background number, b holds the mouse-over
 * and on flags, c an icon, and text a label. It then passes a ButtonGeometry to ButtonBody, which
 * paints the shared shadow or hover glow, gradient, gloss, hover light and brass frame, before
 * drawing its own content on top. Icons come from DrawIcon on a 20-unit design square, and mode
 * cards get a small tile picture from ModeIllustration.
 */
#include "tools/assetgen/ui_art.h"

#include "tools/assetgen/backgrounds.h"
#include "tools/assetgen/tile_art.h"

#include <cmath>

namespace assetgen {
namespace {

// Size and look of one button image; the body is inset by margin on every side, so a 300x60 large
// button with margin 6 has a 288x48 body, and the radius is also grown by one per hover glow ring.
struct ButtonGeometry {
    int width, height; // whole image
    double margin;     // room for the mouse-over glow
    double radius;
    // Starting font size; most makers let FitSize shrink it to the room, while mode cards use it
    // as is.
    double labelSize;
    // Width of the brass frame, and the inset of the gloss inside it.
    double border;
};

// kTabButton and any unknown style share the last set, a 170x50 image.
ButtonGeometry GeometryOf(int style) {
    switch (style) {
    case kLargeButton:
        return {300, 60, 6, 24, 25, 3};
    case kMenuButton:
        return {270, 52, 5, 21, 20, 2.5};
    case kSmallButton:
        return {190, 52, 6, 20, 20, 2.5};
    case kDialogButton:
        return {120, 48, 5, 19, 19, 2.5};
    case kColumnButton:
        return {96, 46, 3, 12, 15, 2};
    case kCornerButton:
        return {58, 24, 1, 11, 12, 1.5};
    case kModeButton:
        return {236, 204, 8, 20, 28, 3};
    case kTabButton:
    default:
        return {170, 50, 5, 21, 19, 2.5};
    }
}

// The rounded pill (or card) of a button, in its normal or mouse-over look.
void ButtonBody(cairo_t* cr, const ButtonGeometry& g, bool hover, bool card) {
    // Body rectangle; for kMenuButton (270x52, margin 5) it is 260x42 at (5, 5).
    const double x = g.margin, y = g.margin;
    const double w = g.width - 2 * g.margin, h = g.height - 2 * g.margin;
    if (hover) {
        // One ring per whole pixel of margin, outermost first, each at alpha 0.09, so overlapping
        // rings stack densest near the body; the growing radius keeps the corners concentric.
        // Margin 6 gives six rings, the outermost reaching the image edge.
        for (int i = static_cast<int>(g.margin); i >= 1; --i) {
            SetColor(cr, palette::kBulbHalo, 0.09);
            RoundedRect(cr, x - i, y - i, w + 2 * i, h + 2 * i, g.radius + i);
            cairo_fill(cr);
        }
    } else {
        // Drop shadow 1 right and 2.5 down; with margin 1 (corner buttons) it runs past the bottom
        // of the image and is cut off there.
        SetColor(cr, Hex(0x000000), 0.28);
        RoundedRect(cr, x + 1, y + 2.5, w, h, g.radius);
        cairo_fill(cr);
    }
    RoundedRect(cr, x, y, w, h, g.radius);
    // The gradient spans only the body, so its stops land on the body's own top and bottom
    // whatever the margin.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    // Cards (mode cards, check box, background choice, toggle when off) get a darker three-stop
    // fill; pills get four stops whose 0.48 and 0.52 pair makes a sharp band across the middle.
    if (card) {
        AddStop(fill, 0.0, hover ? Hex(0x33407E) : Hex(0x262F63));
        AddStop(fill, 0.6, hover ? Hex(0x232B5E) : Hex(0x161C44));
        AddStop(fill, 1.0, hover ? Hex(0x3E2A5E) : Hex(0x2A1A40));
    } else {
        AddStop(fill, 0.0, hover ? Hex(0x6C80D4) : Hex(0x4C5CA6));
        AddStop(fill, 0.48, hover ? Hex(0x3C4C9C) : Hex(0x2B3878));
        AddStop(fill, 0.52, hover ? Hex(0x33408A) : Hex(0x232F68));
        AddStop(fill, 1.0, hover ? Hex(0x4A3D8A) : Hex(0x2E2358));
    }
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // Gloss on the upper half.
    cairo_save(cr);
    // Gloss shape is inset by border and covers 46% of the height; its radius shrinks by border so
    // it follows the frame's inner curve.
    RoundedRect(cr, x + g.border, y + g.border, w - 2 * g.border, h * 0.46, g.radius - g.border);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    AddStop(gloss, 0.0, Hex(0xFFFFFF), hover ? 0.26 : 0.16);
    AddStop(gloss, 1.0, Hex(0xFFFFFF), 0.02);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
    if (hover) {
        // Warm light rising from the bottom edge.
        cairo_save(cr);
        RoundedRect(cr, x, y, w, h, g.radius);
        // Clipping to the body keeps the glow, centred below the bottom edge, lighting only the
        // lower part of the pill rather than the margin.
        cairo_clip(cr);
        Glow(cr, x + w / 2, y + h + h * 0.2, std::max(w, h) * 0.6, palette::kBulbHalo, 0.28);
        cairo_restore(cr);
    }
    // Drawn last so the frame sits over the fill, gloss and glow.
    BrassFrame(cr, x, y, w, h, g.radius, g.border);
}

// Adds a segment to the current path without stroking, so several calls can share one stroke.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Little picture of a mode for the play screen cards.
void ModeIllustration(cairo_t* cr, int icon, double cx, double cy) {
    // Tile edge; the 3x3 pictures span 90 units centred on (cx, cy).
    const double s = 30;
    if (icon == kIconFillin) {
        // '#' is a block, '_' an empty letter tile, any other character a letter on a tile.
        const char* rows[3] = {"WOR", "#_D", "SET"};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const double x = cx - 1.5 * s + c * s, y = cy - 1.5 * s + r * s;
                if (rows[r][c] == '#') {
                    DrawBlockTile(cr, x, y, s);
                } else {
                    DrawLetterTile(cr, x, y, s);
                    if (rows[r][c] != '_') {
                        DrawTileLetter(cr, std::string(1, rows[r][c]), x, y, s);
                    }
                }
            }
        }
        return;
    }
    if (icon == kIconJigsaw) {
        // A row J I G with O beneath, shifted 1.9 tiles left to leave room for the loose piece on
        // the right.
        const double x0 = cx - 1.9 * s, y0 = cy - 1.5 * s;
        const char* a = "JIG";
        for (int i = 0; i < 3; ++i) {
            DrawLetterTile(cr, x0 + i * s, y0, s);
            DrawTileLetter(cr, std::string(1, a[i]), x0 + i * s, y0, s);
        }
        DrawLetterTile(cr, x0, y0 + s, s);
        DrawTileLetter(cr, "O", x0, y0 + s, s);
        // A loose piece, tilted, with a shadow.
        cairo_save(cr);
        // The two-tile piece is centred on a point below and right of the centre and turned -0.18
        // radians; its shadow is the same size, offset 4 right and 5 down.
        cairo_translate(cr, cx + 0.75 * s, cy + 0.55 * s);
        cairo_rotate(cr, -0.18);
        SetColor(cr, Hex(0x000000), 0.45);
        RoundedRect(cr, -s + 4, -s / 2 + 5, 2 * s, s, 4);
        cairo_fill(cr);
        DrawLetterTile(cr, -s, -s / 2, s);
        DrawTileLetter(cr, "S", -s, -s / 2, s);
        DrawLetterTile(cr, 0, -s / 2, s);
        DrawTileLetter(cr, "A", 0, -s / 2, s);
        cairo_restore(cr);
        return;
    }
    // Any other icon gets the number picture: 0 draws a block, other values are printed in yellow,
    // except the cell at row 1, column 2, which is drawn as the selected tile with a blue E
    // instead of its number.
    const int numbers[3][3] = {{4, 17, 9}, {0, 22, 9}, {13, 4, 1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double x = cx - 1.5 * s + c * s, y = cy - 1.5 * s + r * s;
            if (numbers[r][c] == 0) {
                DrawBlockTile(cr, x, y, s);
                continue;
            }
            if (r == 1 && c == 2) {
                DrawSelectedTile(cr, x, y, s);
                DrawTileLetter(cr, "E", x, y, s, Hex(0x1838F0));
                continue;
            }
            DrawLetterTile(cr, x, y, s);
            TextStyle num;
            num.face = Face::Label;
            num.size = 14;
            num.color = Hex(0xFFE14D);
            DrawText(cr, std::to_string(numbers[r][c]), x + s / 2, y + s / 2, num);
        }
    }
}

} // namespace

// Translates to the centre and scales by size/20, so the 2.4-unit line width becomes 1.8 pixels at
// size 15; unknown icons draw nothing, and the closing restore hands the caller back its own
// matrix, colour and line settings.
void DrawIcon(cairo_t* cr, int icon, double cx, double cy, double size, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    const double k = size / 20.0; // icons are designed on a 20-unit square
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.4);
    SetColor(cr, color);
    switch (icon) {
    case kIconMenu:
        for (int i = -1; i <= 1; ++i) {
            Line(cr, -7, i * 5.5, 7, i * 5.5);
        }
        cairo_stroke(cr);
        break;
    case kIconBulb:
        // Open arc from 0.8π to 2.2π, then the neck; the halo fill is set inside save/restore and
        // fill_preserve keeps the path, so the outline is then stroked in the given colour.
        cairo_arc(cr, 0, -2.5, 6.2, M_PI * 0.8, M_PI * 2.2);
        cairo_line_to(cr, 2.6, 5);
        cairo_line_to(cr, -2.6, 5);
        cairo_close_path(cr);
        cairo_save(cr);
        SetColor(cr, palette::kBulbHalo, 0.9);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        Line(cr, -2.6, 7.6, 2.6, 7.6);
        cairo_stroke(cr);
        break;
    case kIconUndo:
        // Counter-clockwise arc from 45 degrees round to about -189 degrees, with a filled
        // triangle as the arrowhead at its left end.
        cairo_arc_negative(cr, 1, 1.5, 6.5, M_PI * 0.25, -M_PI * 1.05);
        cairo_stroke(cr);
        cairo_move_to(cr, -9.8, -3.8);
        cairo_line_to(cr, -5.5, 3.2);
        cairo_line_to(cr, -1.5, -3.4);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case kIconTick:
        cairo_set_line_width(cr, 3.0);
        cairo_move_to(cr, -7, 0.5);
        cairo_line_to(cr, -2.2, 5.5);
        cairo_line_to(cr, 7.5, -6);
        cairo_stroke(cr);
        break;
    case kIconEraser:
        // The rotation turns the eraser about the icon centre; the filled rectangle covers the
        // right part of the outline.
        cairo_rotate(cr, -0.6);
        RoundedRect(cr, -8, -4.5, 16, 9, 2);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_rectangle(cr, 1, -4.5, 7, 9);
        cairo_fill(cr);
        break;
    case kIconMarker:
        cairo_rotate(cr, 0.7);
        cairo_set_line_width(cr, 1.8);
        RoundedRect(cr, -3.2, -9, 6.4, 12, 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, -3.2, 3);
        cairo_line_to(cr, 0, 8.5);
        cairo_line_to(cr, 3.2, 3);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Turned back first so the underline is level, then drawn in the halo colour.
        cairo_rotate(cr, -0.7);
        SetColor(cr, palette::kBulbHalo, 0.8);
        Line(cr, -9, 9, -2, 9);
        cairo_stroke(cr);
        break;
    case kIconNote:
        cairo_set_line_width(cr, 2.0);
        Line(cr, -2.5, 5, -2.5, -7);
        Line(cr, 6.5, 3, 6.5, -9);
        cairo_stroke(cr);
        cairo_move_to(cr, -2.5, -7);
        cairo_line_to(cr, 6.5, -9);
        cairo_line_to(cr, 6.5, -6);
        cairo_line_to(cr, -2.5, -4);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_save(cr);
        // Each note head is a circle stretched 1.3 wide; cairo keeps the path in device
        // coordinates, so the ellipse shape survives the restore before the fill.
        cairo_translate(cr, -5, 5.5);
        cairo_scale(cr, 1.3, 1);
        cairo_arc(cr, 0, 0, 2.6, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 4, 3.5);
        cairo_scale(cr, 1.3, 1);
        cairo_arc(cr, 0, 0, 2.6, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        break;
    default:
        break;
    }
    cairo_restore(cr);
}

Canvas MakeButton(const AssetSpec& asset) {
    const int style = asset.a;
    const bool hover = asset.b & kMouseOver;
    const bool on = asset.b & kOn;
    // Two-state controls show an on/off bulb; in the column branch this means the eraser and
    // marker icons, while corner buttons draw their bulb in their own branch.
    const bool twoState =
        style == kCornerButton || asset.c == kIconEraser || asset.c == kIconMarker;
    const ButtonGeometry g = GeometryOf(style);
    Canvas c(g.width, g.height);
    cairo_t* cr = c.Cr();
    ButtonBody(cr, g, hover, style == kModeButton);
    const Rgb ink = hover ? Hex(0xFFFCF2) : palette::kIvory;
    TextStyle label;
    label.face = Face::Label;
    label.size = g.labelSize;
    label.color = ink;
    label.shadow = 0.7;
    // Smaller shadow offset on the two smallest styles.
    label.shadowOffset = style == kColumnButton || style == kCornerButton ? 1.0 : 1.5;
    const double midY = g.height / 2.0;
    if (style == kModeButton) {
        // With margin 8 the picture is centred at y 78, spanning 33 to 123, and the title is
        // centred at 204 - 8 - 30 = 166.
        ModeIllustration(cr, asset.c, g.width / 2.0, g.margin + 70);
        label.face = Face::Title;
        label.size = g.labelSize;
        label.color = hover ? Hex(0xFFF1C4) : palette::kIvory;
        DrawText(cr, asset.text, g.width / 2.0, g.height - g.margin - 30, label);
        return c;
    }
    if (style == kCornerButton) {
        // Icon at x 20, size 15, and a bulb of radius 4 at x 41 showing the on state; no label is
        // drawn.
        DrawIcon(cr, asset.c, 20, midY, 15, ink);
        Bulb(cr, 41, midY, 4, on, 2.2);
        return c;
    }
    if (style == kColumnButton) {
        // Two-state buttons move the icon to 20 and end the text room at width - 20 for the bulb
        // at width - 13: textLeft 32, room 44, text centred at 54; otherwise textLeft 34, room 96
        // - 3 - 6 - 34 = 53, centred at 60.5.
        const double iconX = twoState ? 20 : 22;
        DrawIcon(cr, asset.c, iconX, midY, 17, ink);
        const double textLeft = iconX + 12;
        const double room = (twoState ? g.width - 20 : g.width - g.margin - 6) - textLeft;
        label.size = FitSize(cr, asset.text, label, room);
        DrawText(cr, asset.text, textLeft + room / 2, midY, label);
        if (twoState) {
            Bulb(cr, g.width - 13, midY, 3.6, on, 2.2);
        }
        return c;
    }
    // Inner width less 0.6 of the radius on each side; a large button gets 300 - 12 - 28.8 =
    // 259.2.
    const double room = g.width - 2 * g.margin - 2 * g.radius * 0.6;
    label.size = FitSize(cr, asset.text, label, room);
    DrawText(cr, asset.text, g.width / 2.0, midY, label);
    return c;
}

Canvas MakeCheckBox(const AssetSpec& asset) {
    const bool hover = asset.b & kMouseOver;
    const bool on = asset.b & kOn;
    Canvas c(44, 44);
    cairo_t* cr = c.Cr();
    // 44x44 card with no label, so labelSize is 0.
    const ButtonGeometry g{44, 44, 4, 8, 0, 2.5};
    ButtonBody(cr, g, hover, true);
    if (on) {
        // Glow and tick only when on; off shows the empty card.
        Glow(cr, 22, 22, 18, palette::kBulbHalo, 0.45);
        DrawIcon(cr, kIconTick, 22, 22, 22, palette::kBulbCore);
    }
    return c;
}

Canvas MakeArrow(const AssetSpec& asset) {
    const bool hover = asset.b & kMouseOver;
    const int dir = asset.a; // 0 left, 1 right, 2 up, 3 down
    // Left and right arrows are 60 pixels, up and down 46.
    const int size = dir < 2 ? 60 : 46;
    Canvas c(size, size);
    cairo_t* cr = c.Cr();
    const double m = dir < 2 ? 6 : 5;
    // Radius is half the body, so the ends are fully round: (60 - 12) / 2 = 24.
    const ButtonGeometry g{size, size, m, (size - 2 * m) / 2, 0, 2.5};
    ButtonBody(cr, g, hover, false);
    cairo_save(cr);
    cairo_translate(cr, size / 2.0, size / 2.0);
    // The chevron is built pointing along +x and turned: π for left, -π/2 for up since cairo's y
    // grows downward.
    const double angles[4] = {M_PI, 0, -M_PI / 2, M_PI / 2};
    cairo_rotate(cr, angles[dir]);
    // Chevron design is for a 60-pixel canvas; 46 pixels gives k of about 0.767.
    const double k = size / 60.0;
    cairo_move_to(cr, -5 * k, -10 * k);
    cairo_line_to(cr, 7 * k, 0);
    cairo_line_to(cr, -5 * k, 10 * k);
    cairo_set_line_width(cr, 5 * k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Hex(0x000000), 0.5);
    // The dark stroke goes first and the path is preserved for the ivory stroke laid over it.
    cairo_save(cr);
    cairo_translate(cr, 1, 1.5);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    SetColor(cr, hover ? Hex(0xFFFCF2) : palette::kIvory);
    cairo_stroke(cr);
    cairo_restore(cr);
    return c;
}

Canvas MakeToggle(const AssetSpec& asset) {
    const bool hover = asset.b & kMouseOver;
    const bool on = asset.b & kOn;
    const ButtonGeometry g{120, 50, 5, 20, 18, 2.5};
    Canvas c(g.width, g.height);
    cairo_t* cr = c.Cr();
    // Off uses the card look and a dimmed label; on uses the pill.
    ButtonBody(cr, g, hover, !on);
    Bulb(cr, 30, g.height / 2.0, 7, on, 2.4);
    TextStyle label;
    label.face = Face::Label;
    label.size = 19;
    label.color = on ? (hover ? Hex(0xFFFCF2) : palette::kIvory) : Hex(0xA9ADC8);
    DrawText(cr, on ? "On" : "Off", 76, g.height / 2.0, label);
    return c;
}

Canvas MakeBackgroundChoice(const AssetSpec& asset) {
    const bool hover = asset.b & kMouseOver;
    const int w = 176, h = 136;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    const ButtonGeometry g{w, h, 6, 12, 0, 3};
    ButtonBody(cr, g, hover, true);
    const double ix = 12, iy = 12, iw = w - 24, ih = h - 24;
    cairo_save(cr);
    RoundedRect(cr, ix, iy, iw, ih, 7);
    cairo_clip(cr);
    // Values 1 to 5 draw that one background, scaled to the 152x112 inset with GOOD filtering; any
    // other value draws the mixed picture.
    if (asset.a >= 1 && asset.a <= 5) {
        const Canvas& bg = BackgroundCanvas(asset.a);
        cairo_translate(cr, ix, iy);
        cairo_scale(cr, iw / bg.Width(), ih / bg.Height());
        cairo_set_source_surface(cr, bg.Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    } else {
        // Random: a slice of each of the five backgrounds.
        for (int n = 1; n <= 5; ++n) {
            const Canvas& bg = BackgroundCanvas(n);
            cairo_save(cr);
            // Five strips each iw/5 wide, with 0.5 extra to hide seams; each background is scaled
            // to the whole frame, so strip n shows the matching slice of background n.
            const double sx = ix + (n - 1) * iw / 5;
            cairo_rectangle(cr, sx, iy, iw / 5 + 0.5, ih);
            cairo_clip(cr);
            cairo_translate(cr, ix, iy);
            cairo_scale(cr, iw / bg.Width(), ih / bg.Height());
            cairo_set_source_surface(cr, bg.Surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // Darkens the clipped frame at 0.35 so the label reads over it; the paint stays inside the
        // clip.
        SetColor(cr, Hex(0x000000), 0.35);
        cairo_paint(cr);
        TextStyle label;
        label.face = Face::Label;
        label.size = 22;
        label.shadow = 0.8;
        DrawText(cr, asset.text, w / 2.0, h / 2.0, label);
    }
    // Drops the frame clip before the hover outline, so its stroke is not cut in half.
    cairo_restore(cr);
    if (hover) {
        cairo_save(cr);
        RoundedRect(cr, ix, iy, iw, ih, 7);
        SetColor(cr, palette::kBulbHalo, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    return c;
}

} // namespace assetgen
