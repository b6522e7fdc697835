/*
 * Draws puzzle tiles and the brass rails around a puzzle's shape. Tiles are Cairo vector drawings
 * laid out in a design cell of kCellSize pixels and scaled by k = s/kCellSize. Rails are rendered
 * per pixel: DrawWall supersamples each pixel, measures its distance to the neighbouring puzzle
 * cells named by the wall bits, maps that distance through RailColor and composites it into the
 * canvas's raw pixel data. The Make functions draw one piece each on its own canvas. DrawMiniGrid
 * combines rails and tiles into the small puzzles that MakeHelpImage uses.
 */
#include "tools/assetgen/tile_art.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace assetgen {
namespace {

constexpr double kRail = 7.0;  // rail width in a 32-pixel cell
constexpr double kShade = 5.0; // soft shadow beyond the rail

// A straight (not premultiplied) colour with alpha; DrawWall premultiplies it when accumulating.
struct Rgba {
    double r, g, b, a;
};

// Colour across the rail, from the puzzle's edge (0) outwards: a rounded brass tube.
Rgba RailColor(double d) {
    struct Stop {
        double at;
        Rgb c;
    };
    static const std::array<Stop, 7> stops = {{{0.0, Hex(0x5A3A0E)},
                                               {1.1, Hex(0xB07A26)},
                                               {2.4, Hex(0xFFEDB0)},
                                               {3.4, Hex(0xF2C766)},
                                               {5.2, Hex(0xC9922E)},
                                               {6.4, Hex(0x8A5E1C)},
                                               {7.0, Hex(0x4A300C)}}};
    // Inside the rail, the colour is interpolated linearly between neighbouring stops. For
    // example, d=1.75 lies halfway between 1.1 and 2.4, so t=0.5; d of exactly 7 takes the last
    // stop.
    if (d <= kRail) {
        for (size_t i = 1; i < stops.size(); ++i) {
            if (d <= stops[i].at) {
                const double t = (d - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
                const Rgb c = Mix(stops[i - 1].c, stops[i].c, t);
                return {c.r, c.g, c.b, 1.0};
            }
        }
    }
    // Past the rail is a black shadow whose alpha falls quadratically from 0.38 to 0 over kShade.
    // For example, d=9.5 gives t=0.5 and alpha 0.095, and anything from 12 outward, including 1e9,
    // is fully transparent.
    const double t = std::clamp((d - kRail) / kShade, 0.0, 1.0);
    return {0, 0, 0, 0.38 * (1 - t) * (1 - t)};
}

// Distance (in 32-pixel units) from a point of the cell to the nearest neighbouring puzzle cell.
double DistanceToPuzzle(int bits, double px, double py) {
    // Edge bits measure the perpendicular distance to that side. Corner bits measure the distance
    // to the corner point, so a neighbour touching only diagonally gets a rail curved as a quarter
    // circle. px and py are in design units from 0 to kCellSize.
    const double n = kCellSize;
    // With no bits set the distance stays 1e9, which RailColor turns fully transparent.
    double d = 1e9;
    if (bits & kWallL) {
        d = std::min(d, px);
    }
    if (bits & kWallR) {
        d = std::min(d, n - px);
    }
    if (bits & kWallT) {
        d = std::min(d, py);
    }
    if (bits & kWallB) {
        d = std::min(d, n - py);
    }
    if (bits & kWallNW) {
        d = std::min(d, std::hypot(px, py));
    }
    if (bits & kWallNE) {
        d = std::min(d, std::hypot(n - px, py));
    }
    if (bits & kWallSW) {
        d = std::min(d, std::hypot(px, n - py));
    }
    if (bits & kWallSE) {
        d = std::min(d, std::hypot(n - px, n - py));
    }
    return d;
}

void TileBody(cairo_t* cr, double x, double y, double s, Rgb top, Rgb mid, Rgb bottom) {
    const double k = s / kCellSize;
    // A dark rounded outline inset half a design pixel is painted first. The gradient body, inset
    // 1.2, covers it except for a thin rim.
    RoundedRect(cr, x + 0.5 * k, y + 0.5 * k, s - 1 * k, s - 1 * k, 3.5 * k);
    SetColor(cr, Hex(0x070A1C), 0.9);
    cairo_fill(cr);
    RoundedRect(cr, x + 1.2 * k, y + 1.2 * k, s - 2.4 * k, s - 2.4 * k, 3 * k);
    // The gradient spans the full tile height: top colour at y, middle at 45%, bottom at y+s.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x, y + s);
    AddStop(p, 0.0, top);
    AddStop(p, 0.45, mid);
    AddStop(p, 1.0, bottom);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace

void DrawLetterTile(cairo_t* cr, double x, double y, double s) {
    const double k = s / kCellSize;
    TileBody(cr, x, y, s, Hex(0x7A8DC6), palette::kTile, Hex(0x4B5C93));
    cairo_save(cr);
    // Line widths and offsets scale with k, so the edge lines keep their proportions at 16 or 26
    // pixels.
    cairo_set_line_width(cr, 1.2 * k);
    // Lighter top edge, darker bottom edge.
    SetColor(cr, Hex(0xB3C2EC), 0.9);
    cairo_move_to(cr, x + 3.5 * k, y + 2.2 * k);
    cairo_line_to(cr, x + s - 3.5 * k, y + 2.2 * k);
    cairo_stroke(cr);
    SetColor(cr, Hex(0x2C3766), 0.95);
    cairo_move_to(cr, x + 3 * k, y + s - 2.1 * k);
    cairo_line_to(cr, x + s - 3 * k, y + s - 2.1 * k);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawBlockTile(cairo_t* cr, double x, double y, double s) {
    const double k = s / kCellSize;
    TileBody(cr, x, y, s, Hex(0x1A2242), palette::kBlock, Hex(0x0C1024));
    cairo_save(cr);
    RoundedRect(cr, x + 4 * k, y + 4 * k, s - 8 * k, s - 8 * k, 1.5 * k);
    // The clip limits the lattice and the brass stroke to the inset rounded square until the
    // restore.
    cairo_clip_preserve(cr);
    Lattice(cr, x, y, s, s, 6 * k, palette::kBrassLight, 0.10, 0.8 * k);
    cairo_set_line_width(cr, 1.1 * k);
    cairo_pattern_t* p = BrassPattern(x, y + 4 * k, x, y + s - 4 * k);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void DrawSelectedTile(cairo_t* cr, double x, double y, double s) {
    const double k = s / kCellSize;
    TileBody(cr, x, y, s, Hex(0xFFF8E4), Hex(0xF6E7BE), Hex(0xE2C98A));
    cairo_save(cr);
    RoundedRect(cr, x + 1.8 * k, y + 1.8 * k, s - 3.6 * k, s - 3.6 * k, 2.8 * k);
    cairo_set_line_width(cr, 2.0 * k);
    cairo_pattern_t* p = BrassPattern(x, y, x, y + s);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void DrawTileLetter(cairo_t* cr, const std::string& letter, double x, double y, double s,
                    Rgb color) {
    TextStyle style;
    style.face = Face::Label;
    // The letter is 21/32 of the tile; s=26 gives about 17.1.
    style.size = 21 * s / kCellSize;
    style.color = color;
    style.shadow = 0.75;
    style.shadowOffset = 1.3 * s / kCellSize;
    // The letter is centred in the tile and nudged half a design pixel down.
    DrawText(cr, letter, x + s / 2, y + s / 2 + 0.5 * s / kCellSize, style);
}

void DrawTileNumber(cairo_t* cr, const std::string& number, double x, double y, double s,
                    Rgb color) {
    TextStyle style;
    style.face = Face::Body;
    style.size = 10 * s / kCellSize;
    style.color = color;
    style.shadow = 0;
    // Numbers are left-aligned from the tile's top-left corner, 3 design pixels in and 6.5 down.
    DrawTextLeft(cr, number, x + 3 * s / kCellSize, y + 6.5 * s / kCellSize, style);
}

void DrawWall(Canvas& canvas, int bits, double x0, double y0, double s) {
    cairo_surface_t* surface = canvas.Surface();
    // Flushing before reading raw pixels and calling mark_dirty after writing them keeps Cairo's
    // view of the surface matching these direct writes.
    cairo_surface_flush(surface);
    // Each pixel is read and written as one 32-bit premultiplied ARGB word, so the canvas must be
    // an image surface in that format.
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // k converts canvas pixels to design units. For example, s=26 gives about 1.23, so the rails
    // keep their shape at any tile size.
    const double k = kCellSize / s;
    const int ss = 4; // supersampling per axis
    // The pixel range is clamped to the canvas, so a cell lying partly outside it only touches
    // pixels inside.
    const int xStart = std::max(0, static_cast<int>(std::floor(x0)));
    const int yStart = std::max(0, static_cast<int>(std::floor(y0)));
    const int xEnd = std::min(canvas.Width(), static_cast<int>(std::ceil(x0 + s)));
    const int yEnd = std::min(canvas.Height(), static_cast<int>(std::ceil(y0 + s)));
    for (int py = yStart; py < yEnd; ++py) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride);
        for (int px = xStart; px < xEnd; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    // Each of the 4×4 samples is taken at the centre of its sub-pixel.
                    const double cx = (px + (sx + 0.5) / ss - x0) * k;
                    const double cy = (py + (sy + 0.5) / ss - y0) * k;
                    // Samples outside the cell add nothing but still count in n. Pixels that
                    // straddle the edge of a fractional cell therefore get only partial coverage.
                    if (cx < 0 || cy < 0 || cx >= kCellSize || cy >= kCellSize) {
                        continue;
                    }
                    const Rgba c = RailColor(DistanceToPuzzle(bits, cx, cy));
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const double n = ss * ss;
            r /= n;
            g /= n;
            b /= n;
            a /= n;
            // Pixels that no sample covered are left as they were.
            if (a <= 0) {
                continue;
            }
            // Composite over what is already there (premultiplied ARGB).
            const uint32_t dst = row[px];
            const double da = (dst >> 24) / 255.0;
            const double dr = ((dst >> 16) & 0xFF) / 255.0;
            const double dg = ((dst >> 8) & 0xFF) / 255.0;
            const double db = (dst & 0xFF) / 255.0;
            // This is source-over in premultiplied form: out = src + dst*(1-a). For example, a=0.5
            // over an opaque pixel gives an alpha of 1.
            const double oa = a + da * (1 - a);
            const double orr = r + dr * (1 - a);
            const double og = g + dg * (1 - a);
            const double ob = b + db * (1 - a);
            auto q = [](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            // Values are clamped, rounded and packed back into the same ARGB layout.
            row[px] = (q(oa) << 24) | (q(orr) << 16) | (q(og) << 8) | q(ob);
        }
    }
    cairo_surface_mark_dirty(surface);
}

Canvas MakeCell() {
    Canvas c(kCellSize, kCellSize);
    DrawLetterTile(c.Cr(), 0, 0, kCellSize);
    return c;
}

Canvas MakeCellCipher() {
    Canvas c(kCellSize, kCellSize);
    DrawSelectedTile(c.Cr(), 0, 0, kCellSize);
    return c;
}

Canvas MakeBlock() {
    Canvas c(kCellSize, kCellSize);
    DrawBlockTile(c.Cr(), 0, 0, kCellSize);
    return c;
}

Canvas MakeCellSmall(int variant) {
    const int size = 16;
    Canvas c(size, size);
    switch (variant) {
    case 0:
        DrawLetterTile(c.Cr(), 0, 0, size);
        break;
    case 1:
        DrawBlockTile(c.Cr(), 0, 0, size);
        break;
    case 2:
        DrawSelectedTile(c.Cr(), 0, 0, size);
        break;
    // Variants 0, 1 and 2 are letter, block and selected tiles; any other value gives a block with
    // a halo glow.
    default:
        DrawBlockTile(c.Cr(), 0, 0, size);
        Glow(c.Cr(), 8, 8, 8, palette::kBulbHalo, 0.35);
        break;
    }
    return c;
}

Canvas MakeWall(int bits) {
    Canvas c(kCellSize, kCellSize);
    DrawWall(c, bits, 0, 0, kCellSize);
    return c;
}

Canvas MakeDecoration(int bits) {
    Canvas c(kCellSize, kCellSize);
    cairo_t* cr = c.Cr();
    const double mid = kCellSize / 2.0;
    // rail is the middle of a rail in design units (3.5), and far is the middle of the rail on the
    // opposite side.
    const double rail = kRail / 2;
    const double far = kCellSize - rail;
    const bool l = bits & kWallL, r = bits & kWallR, t = bits & kWallT, b = bits & kWallB;
    // All four edge bits mark a single empty cell closed on every side.
    if (l && r && t && b) {
        // A hole in the puzzle: a lattice diamond with a bulb at its heart.
        Diamond(cr, mid, mid, 8.5, 8.5);
        cairo_pattern_t* p = BrassPattern(mid, mid - 8, mid, mid + 8);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        Diamond(cr, mid, mid, 6, 6);
        SetColor(cr, palette::kNight);
        cairo_fill(cr);
        Bulb(cr, mid, mid, 3.2, true, 2.6);
        return c;
    }
    auto star = [cr](double x, double y) {
        Glow(cr, x, y, 10, palette::kBulbHalo, 0.5);
        Star(cr, x, y, 7.0, 3.0, 4);
        cairo_pattern_t* p = BrassPattern(x, y - 7, x, y + 7);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColor(cr, palette::kBrassShadow, 0.9);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        SetColor(cr, palette::kBulbCore);
        cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
    };
    auto diamond = [cr](double x, double y) {
        Diamond(cr, x, y, 6.5, 6.5);
        cairo_pattern_t* p = BrassPattern(x, y - 6, x, y + 6);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColor(cr, palette::kBrassShadow, 0.9);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        Bulb(cr, x, y, 2.4, true, 2.8);
    };
    // With three walls, the ornament sits on the middle of the rail opposite the open side; L, T
    // and B walls put the star on the left rail. The four-wall case has already returned, so at
    // most one of these branches matches.
    if (l && t && b) {
        star(rail, mid);
    } else if (r && t && b) {
        star(far, mid);
    } else if (l && r && t) {
        diamond(mid, rail);
    } else if (l && r && b) {
        diamond(mid, far);
    } else {
        // Inside corners carry a lit bulb where the rails meet.
        const double x = l ? rail : far;
        const double y = t ? rail : far;
        Bulb(cr, x, y, 3.6, true, 3.2);
    }
    return c;
}

namespace {

// A small framed puzzle made of real tiles: '#' block, '.' empty, letters, '_' empty letter cell.
void DrawMiniGrid(Canvas& canvas, const std::vector<std::string>& rows, double x, double y,
                  double s) {
    cairo_t* cr = canvas.Cr();
    const int h = static_cast<int>(rows.size());
    // rows must not be empty, and every row is read as if it were as wide as rows[0]. Cells
    // outside the grid read as '.'.
    const int w = static_cast<int>(rows[0].size());
    auto at = [&](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) {
            return '.';
        }
        return rows[cy][cx];
    };
    // Walls around the shape.
    for (int cy = -1; cy <= h; ++cy) {
        for (int cx = -1; cx <= w; ++cx) {
            if (at(cx, cy) != '.') {
                continue;
            }
            // Any character other than '.' counts as part of the puzzle, including '-', so bare
            // squares stay inside the frame.
            auto filled = [&](int dx, int dy) { return at(cx + dx, cy + dy) != '.'; };
            int bits = 0;
            bits |= filled(-1, 0) ? kWallL : 0;
            bits |= filled(1, 0) ? kWallR : 0;
            bits |= filled(0, -1) ? kWallT : 0;
            bits |= filled(0, 1) ? kWallB : 0;
            // A diagonal bit is set only when both orthogonal neighbours are empty, so the corner
            // gets a curved rail. Where an orthogonal neighbour is filled, its edge rail already
            // covers the corner.
            if (!filled(-1, 0) && !filled(0, -1) && filled(-1, -1))
                bits |= kWallNW;
            if (!filled(1, 0) && !filled(0, -1) && filled(1, -1))
                bits |= kWallNE;
            if (!filled(-1, 0) && !filled(0, 1) && filled(-1, 1))
                bits |= kWallSW;
            if (!filled(1, 0) && !filled(0, 1) && filled(1, 1))
                bits |= kWallSE;
            if (bits != 0) {
                DrawWall(canvas, bits, x + cx * s, y + cy * s, s);
            }
        }
    }
    // Tiles are painted after every rail has been composited.
    for (int cy = 0; cy < h; ++cy) {
        for (int cx = 0; cx < w; ++cx) {
            const char ch = rows[cy][cx];
            const double px = x + cx * s, py = y + cy * s;
            if (ch == '#') {
                DrawBlockTile(cr, px, py, s);
            } else if (ch != '.' && ch != '-') { // '-': a square of the shape left bare
                DrawLetterTile(cr, px, py, s);
                if (ch != '_') {
                    // Lower case marks a previewed letter, drawn yellow as in the game.
                    const bool preview = std::islower(static_cast<unsigned char>(ch)) != 0;
                    const char shown =
                        static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                    DrawTileLetter(cr, std::string(1, shown), px, py, s,
                                   preview ? Hex(0xFFFF00) : Rgb{1, 1, 1});
                }
            }
        }
    }
}

void DrawPointerArrow(cairo_t* cr, double x, double y, double size) {
    // The arrow is drawn in a 24-unit box and scaled to size, and the 1.4 outline width scales
    // with it.
    const double k = size / 24.0;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 19);
    cairo_line_to(cr, 4.6, 14.8);
    cairo_line_to(cr, 8, 22);
    cairo_line_to(cr, 11, 20.6);
    cairo_line_to(cr, 7.6, 13.6);
    cairo_line_to(cr, 13.6, 13.4);
    cairo_close_path(cr);
    SetColor(cr, palette::kIvory);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kNight);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

Canvas MakeHelpImage(int gameType) {
    const int w = 184, h = 236;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    NightPanel(cr, 2, 2, w - 4, h - 4, 14, 3, 0.92);
    const double s = 26;
    TextStyle caption;
    caption.face = Face::Label;
    caption.size = 15;
    caption.color = palette::kBrassLight;
    TextStyle list;
    list.face = Face::Label;
    list.size = 14;
    list.color = palette::kIvory;
    // gameType 2 draws the fill-in picture, 3 the jigsaw picture, and any other value the cipher
    // picture.
    if (gameType == 2) {
        // Fill-in: a word picked from the list previewed in its slot before it is dropped.
        DrawText(cr, "Drop words in", w / 2.0, 20, caption);
        // The lower-case "re" in row 2 is drawn in yellow by DrawMiniGrid as a previewed word.
        DrawMiniGrid(c, {"CAT", "Are", "T__"}, 30, 40, s);
        DrawPointerArrow(cr, 104, 98, 22);
        TextStyle held = list;
        held.color = Hex(0x00FFFF);
        DrawTextLeft(cr, "ARE", 128, 104, held);
        TextStyle heading = list;
        heading.color = Hex(0x00FF00);
        DrawTextLeft(cr, "3 letters", 30, 152, heading);
        DrawTextLeft(cr, "ARE", 30, 171, list);
        // CAT is greyed, and the colour is then reset to ivory for TEN.
        list.color = Hex(0x5A5A5A);
        DrawTextLeft(cr, "CAT", 30, 189, list);
        list.color = palette::kIvory;
        DrawTextLeft(cr, "TEN", 30, 207, list);
    } else if (gameType == 3) {
        // Jigsaw: a piece of the filled grid carried back into place.
        DrawText(cr, "Fit the pieces", w / 2.0, 20, caption);
        // The '-' squares leave the last two cells of row 3 framed but empty, for the piece below
        // to fill.
        DrawMiniGrid(c, {"CAT", "ARE", "T--"}, 30, 40, s);
        cairo_save(cr);
        for (int i = 1; i <= 2; ++i) {
            // The missing squares show faintly, as the game draws them.
            cairo_push_group(cr);
            DrawLetterTile(cr, 30 + i * s, 40 + 2 * s, s);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.35);
        }
        cairo_restore(cr);
        // The loose two-tile piece gets a dark rounded shadow offset by (5, 6).
        const double px = 92, py = 168;
        SetColor(cr, Hex(0x000000), 0.45);
        RoundedRect(cr, px + 5, py + 6, s * 2, s, 4);
        cairo_fill(cr);
        DrawLetterTile(cr, px, py, s);
        DrawTileLetter(cr, "E", px, py, s);
        DrawLetterTile(cr, px + s, py, s);
        DrawTileLetter(cr, "N", px + s, py, s);
        DrawPointerArrow(cr, px + 34, py + 14, 22);
        cairo_set_line_width(cr, 2);
        SetColor(cr, palette::kBulbHalo, 0.85);
        const double dash[2] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        // The dashed curve runs from the piece up and to the left, toward the empty squares.
        cairo_move_to(cr, px + 6, py - 6);
        cairo_curve_to(cr, px - 14, py - 14, px - 22, py - 20, px - 26, py - 32);
        cairo_stroke(cr);
        // The dash is cleared so later strokes are solid.
        cairo_set_dash(cr, nullptr, 0, 0);
    } else {
        // Cipher: numbers stand for letters; the given letter A shows, the chosen number is blue.
        DrawText(cr, "Crack the code", w / 2.0, 20, caption);
        const char* rows[3] = {"CAT", "ARE", "TEN"};
        // These letters have fixed numbers; any other letter, such as N, shows 3.
        auto number = [](char ch) {
            switch (ch) {
            case 'C':
                return 5;
            case 'A':
                return 12;
            case 'T':
                return 20;
            case 'R':
                return 8;
            case 'E':
                return 17;
            default:
                return 3;
            }
        };
        const double gx = 47, gy = 40;
        // DrawMiniGrid supplies the frame and bare tiles; the loop below draws a tile over every
        // cell again.
        DrawMiniGrid(c, {"___", "___", "___"}, gx, gy, s); // the frame and the bare tiles
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 3; ++col) {
                const double x = gx + col * s, y = gy + r * s;
                const char ch = rows[r][col];
                // Every T has its number drawn blue without a shadow, but only the T in the top
                // row gets the selected tile.
                const bool selected = ch == 'T';
                if (selected && r == 0) {
                    DrawSelectedTile(cr, x, y, s);
                } else {
                    DrawLetterTile(cr, x, y, s);
                }
                // The given letter A is shown as a letter instead of its number.
                if (ch == 'A') {
                    DrawTileLetter(cr, "A", x, y, s);
                    continue;
                }
                TextStyle num;
                num.face = Face::Label;
                num.size = 13;
                num.shadow = selected ? 0 : 0.6;
                num.color = selected ? Hex(0x2040FF) : Hex(0xFFE14D);
                DrawText(cr, std::to_string(number(ch)), x + s / 2 - 0.5, y + s / 2 + 1, num);
            }
        }
        DrawTextLeft(cr, "A: 12", 36, 152, list);
        DrawTextLeft(cr, "C:", 36, 172, list);
        // The E entry is highlighted yellow, and ivory is restored for the entries after it.
        list.color = Hex(0xFFE14D);
        DrawTextLeft(cr, "E:", 36, 192, list);
        list.color = palette::kIvory;
        DrawTextLeft(cr, "N:", 36, 212, list);
        DrawTextLeft(cr, "R:", 106, 152, list);
        DrawTextLeft(cr, "T:", 106, 172, list);
        DrawPointerArrow(cr, 56, 188, 20);
    }
    return c;
}

} // namespace assetgen
