/*
 * Paints the 1024 × 768 screen backgrounds and the two particle sprites with cairo, and encodes
 * canvases as JPEG through libjpeg. DrawBackground layers a vertical gradient with a faint top
 * light, two lattice grids, bokeh lights, a vignette and, for picture 7, a stage arch, then adds
 * dither noise. Random choices come from Rng objects seeded from the picture number (7000 + n for
 * bokeh, 9000 + n for dither). BackgroundCanvas keeps each drawn picture in a mutex-guarded cache,
 * so every caller gets the same canvas.
 */
#include "tools/assetgen/backgrounds.h"

#include "tools/assetgen/rng.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kW = 1024;
constexpr int kH = 768;

struct Hues {
    Rgb top, bottom, accent;
};

// Numbers 1 to 6 have their own colours; anything else, including 7 for the title screen, takes
// the default case.
Hues HuesOf(int which) {
    switch (which) {
    case 1:
        return {Hex(0x0A1030), Hex(0x1F2A5C), Hex(0x6F86E0)}; // midnight / indigo
    case 2:
        return {Hex(0x2A1440), Hex(0x4E1834), Hex(0xE07AA8)}; // plum / wine
    case 3:
        return {Hex(0x071C30), Hex(0x0C4650), Hex(0x5CD0D0)}; // deep sea / teal
    case 4:
        return {Hex(0x07201A), Hex(0x10503A), Hex(0x70D8A0)}; // forest / emerald
    case 5:
        return {Hex(0x141A26), Hex(0x36445A), Hex(0xA8BCD8)}; // slate / steel
    case 6:
        return {Hex(0x0C1230), Hex(0x261D4A), Hex(0x8A7AD8)};
    default:
        return {Hex(0x0A0F2A), Hex(0x3A1F4F), Hex(0xFFD27A)};
    }
}

// The radial light is centred 80 px above the top edge, so only the lower part of its 40 to 760 px
// glow shows, fading from alpha 0.16 to nothing.
void Gradient(cairo_t* cr, const Hues& h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(p, 0.0, h.top);
    AddStop(p, 1.0, h.bottom);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // A broad, faint light from above the middle.
    cairo_pattern_t* light = cairo_pattern_create_radial(kW * 0.5, -80, 40, kW * 0.5, -80, 760);
    AddStop(light, 0.0, h.accent, 0.16);
    AddStop(light, 1.0, h.accent, 0.0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

// Soft out-of-focus lights, kept away from the middle where the puzzle stands.
void Bokeh(cairo_t* cr, const Hues& h, uint64_t seed, int count, double quietRadius) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.Range(-40, kW + 40);
        double y = rng.Range(-40, kH + 40);
        // The position is normalised so edge is 0 at the centre, 1 at the middle of each side and
        // about 1.41 in the corners. The Uniform draw happens only inside quietRadius, so changing
        // this test or the call order shifts every later light.
        const double dx = (x - kW / 2.0) / (kW / 2.0), dy = (y - kH / 2.0) / (kH / 2.0);
        const double edge = std::sqrt(dx * dx + dy * dy);
        if (edge < quietRadius && rng.Uniform() > 0.15) {
            continue;
        }
        const double r = rng.Range(12, 64);
        // Lights are dimmer toward the centre: at edge 0.3 the factor is 0.5, and from edge 0.8
        // outward it is 1.
        const double alpha = rng.Range(0.035, 0.11) * std::min(1.0, edge + 0.2);
        const double pick = rng.Uniform();
        // Mostly the screen's own hue, some warm marquee light, a few pale ones.
        const Rgb c = pick < 0.22 ? palette::kBulbHalo : (pick < 0.85 ? h.accent : palette::kIvory);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        // The ring of higher alpha at 0.92 before the drop to zero gives each light the bright rim
        // of an out-of-focus disc.
        AddStop(p, 0.0, c, alpha * 0.8);
        AddStop(p, 0.82, c, alpha);
        AddStop(p, 0.92, c, alpha * 1.25);
        AddStop(p, 1.0, c, 0.0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void Vignette(cairo_t* cr, double strength) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.35, kW / 2.0, kH / 2.0, kW * 0.72);
    AddStop(p, 0.0, Hex(0x000000), 0.0);
    AddStop(p, 1.0, Hex(0x000000), strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Velvet drapes: vertical folds shaded by a cosine, darker toward the hem.
void Drape(cairo_t* cr, bool right) {
    // The save/restore pair keeps the mirror transform local. The right drape is the left one
    // flipped about x = 1024, tie-back included.
    cairo_save(cr);
    if (right) {
        cairo_translate(cr, kW, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 170, 0);
    cairo_curve_to(cr, 128, 240, 168, 520, 104, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, 170, 0);
    // There are 41 stops across 170 px, with the cosine making 3.2 light-and-dark cycles. The
    // shade mixes from a quarter to all of the way toward the lighter colour.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double shade = 0.5 + 0.5 * std::cos(t * 2 * M_PI * 3.2);
        AddStop(folds, t, Mix(Hex(0x1E0818), Hex(0x6A2050), 0.25 + 0.75 * shade), 1.0);
    }
    cairo_set_source(cr, folds);
    // fill_preserve keeps the drape outline so the vertical darkening below fills the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(folds);
    cairo_pattern_t* depth = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(depth, 0.0, Hex(0x000000), 0.35);
    AddStop(depth, 0.3, Hex(0x000000), 0.0);
    AddStop(depth, 1.0, Hex(0x000000), 0.45);
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);
    // A gold tie-back.
    cairo_move_to(cr, 0, 470);
    cairo_curve_to(cr, 50, 490, 110, 480, 150, 458);
    cairo_set_line_width(cr, 6);
    cairo_pattern_t* brass = BrassPattern(0, 450, 0, 495);
    cairo_set_source(cr, brass);
    cairo_stroke(cr);
    cairo_pattern_destroy(brass);
    cairo_restore(cr);
}

// The scalloped valance across the top of the stage.
void Valance(cairo_t* cr) {
    // Seven swags of about 146 px each. The path runs right to left along the bottom, each curve
    // sagging 22 px below the 46 px band.
    const int swags = 7;
    const double depth = 46, sag = 22;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kW, 0);
    cairo_line_to(cr, kW, depth);
    for (int i = swags; i > 0; --i) {
        const double x0 = kW * i / swags, x1 = kW * (i - 1) / swags;
        cairo_curve_to(cr, x0 - 30, depth + sag, x1 + 30, depth + sag, x1, depth);
    }
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, depth + sag);
    AddStop(fill, 0.0, Hex(0x240A1E));
    AddStop(fill, 1.0, Hex(0x5A1A44));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // Gold fringe along the scallops.
    cairo_move_to(cr, kW, depth);
    for (int i = swags; i > 0; --i) {
        const double x0 = kW * i / swags, x1 = kW * (i - 1) / swags;
        cairo_curve_to(cr, x0 - 30, depth + sag, x1 + 30, depth + sag, x1, depth);
    }
    cairo_set_line_width(cr, 3);
    cairo_pattern_t* brass = BrassPattern(0, depth - 4, 0, depth + sag);
    cairo_set_source(cr, brass);
    cairo_stroke(cr);
    cairo_pattern_destroy(brass);
}

// Two soft spotlight beams crossing over the stage.
void Spotlights(cairo_t* cr) {
    // Each beam starts near one top corner and ends past the middle on the other side, so the two
    // cross. Five layers at alpha 0.035 overlap to about 0.16 in the core, fading toward the wider
    // outer layers.
    for (int side = 0; side < 2; ++side) {
        const double sx = side == 0 ? 150 : kW - 150;
        const double tx = side == 0 ? kW * 0.62 : kW * 0.38;
        // Nested beams of falling strength give the cone a soft edge.
        for (int layer = 0; layer < 5; ++layer) {
            const double spread = 120 + layer * 30;
            cairo_move_to(cr, sx - 8 - layer * 2, 0);
            cairo_line_to(cr, sx + 8 + layer * 2, 0);
            cairo_line_to(cr, tx + spread, kH);
            cairo_line_to(cr, tx - spread, kH);
            cairo_close_path(cr);
            cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, kH);
            AddStop(beam, 0.0, palette::kBulbCore, 0.035);
            AddStop(beam, 1.0, palette::kBulbCore, 0.0);
            cairo_set_source(cr, beam);
            cairo_fill(cr);
            cairo_pattern_destroy(beam);
        }
    }
}

// The proscenium of the title screen: drapes, a bulb-lined arch and light on the stage floor.
void MarqueeArch(cairo_t* cr) {
    // Layers are painted in order: beams, floor light, drapes, arch, bulbs and finally the
    // valance, which covers the top of the arch.
    Spotlights(cr);
    // Warm light pooling on the stage floor.
    cairo_pattern_t* floor =
        cairo_pattern_create_radial(kW / 2.0, kH + 80, 20, kW / 2.0, kH + 80, 560);
    AddStop(floor, 0.0, palette::kBulbHalo, 0.26);
    AddStop(floor, 1.0, palette::kBulbHalo, 0.0);
    cairo_set_source(cr, floor);
    cairo_paint(cr);
    cairo_pattern_destroy(floor);
    Drape(cr, false);
    Drape(cr, true);
    // The arch: a dark band between two brass rails on a half ellipse over the stage.
    const double cx = kW / 2.0, cy = kH + 30, rx = 452, ry = 705;
    // The scale is undone before stroking, so the line width is applied in unscaled space and
    // stays even around the ellipse.
    auto archPath = [&](double grow) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx + grow, ry + grow);
        cairo_arc(cr, 0, 0, 1.0, M_PI, 2 * M_PI);
        cairo_restore(cr);
    };
    archPath(0);
    cairo_set_line_width(cr, 60);
    SetColor(cr, palette::kBulbHalo, 0.06);
    cairo_stroke(cr);
    archPath(0);
    cairo_set_line_width(cr, 30);
    SetColor(cr, Hex(0x140A22), 0.92);
    cairo_stroke(cr);
    // The two rails sit at ±15 px, the edges of the 30 px dark band.
    for (double grow : {-15.0, 15.0}) {
        archPath(grow);
        cairo_set_line_width(cr, 3.5);
        cairo_pattern_t* p = BrassPattern(0, 0, 0, kH);
        cairo_set_source(cr, p);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
    }
    // Bulbs along the arch, evenly spaced by angle.
    const int bulbs = 36;
    // There are 37 angles from the left end to the right end of the arch. Only i = 0 and i = 36
    // fall at y = 798, below the 778 cut-off, so 35 bulbs are drawn.
    for (int i = 0; i <= bulbs; ++i) {
        const double a = M_PI + M_PI * i / bulbs;
        const double x = cx + std::cos(a) * rx;
        const double y = cy + std::sin(a) * ry;
        if (y > kH + 10) {
            continue;
        }
        Bulb(cr, x, y, 6, true, 4.2);
    }
    Valance(cr);
}

// A whisper of noise so that the long gradients do not band after compression.
void Dither(Canvas& canvas, uint64_t seed) {
    // Cairo requires a flush before touching the image data directly and mark_dirty afterwards.
    // Each pixel is read as a 32-bit word with red in bits 16 to 23, and the alpha is rewritten to
    // 0xFF.
    cairo_surface_t* s = canvas.Surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Rng rng(seed);
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            // Independent triangular noise per channel breaks up the one-level steps that each
            // channel of a long gradient makes at different rows (seen as faint hue stripes).
            const uint32_t p = row[x];
            auto ch = [&](int shift) {
                // The sum of two uniform draws minus 1 is triangular on -1 to 1; scaled by 1.5,
                // each channel moves by at most 1.5 levels before rounding and clamping.
                const double n = (rng.Uniform() + rng.Uniform() - 1.0) * 1.5;
                const int v =
                    std::clamp(static_cast<int>(std::lround(((p >> shift) & 0xFF) + n)), 0, 255);
                return static_cast<uint32_t>(v) << shift;
            };
            // Declarators run in order, so each pixel draws red, then green, then blue: six
            // Uniform calls per pixel.
            const uint32_t r = ch(16), g = ch(8), b = ch(0);
            row[x] = 0xFF000000u | r | g | b;
        }
    }
    cairo_surface_mark_dirty(s);
}

std::unique_ptr<Canvas> DrawBackground(int which) {
    auto canvas = std::make_unique<Canvas>(kW, kH);
    cairo_t* cr = canvas->Cr();
    const Hues h = HuesOf(which);
    Gradient(cr, h);
    // The fine grid has a 46 px pitch and the coarse one four times that; picture 7 gets a fainter
    // fine grid.
    Lattice(cr, 0, 0, kW, kH, 46, palette::kBrassLight, which == 7 ? 0.035 : 0.045);
    Lattice(cr, 0, 0, kW, kH, 46 * 4, h.accent, 0.05, 2.0);
    if (which == 7) {
        Bokeh(cr, h, 7000 + which, 40, 0.55);
        Vignette(cr, 0.6);
        MarqueeArch(cr);
    } else if (which == 6) {
        Bokeh(cr, h, 7000 + which, 28, 0.6);
        Vignette(cr, 0.55);
    } else {
        Bokeh(cr, h, 7000 + which, 60, 0.62);
        Vignette(cr, 0.62);
    }
    Dither(*canvas, 9000 + which);
    return canvas;
}

} // namespace

// Each picture number is drawn once and kept for the life of the program. The lock is held while
// drawing, so a second request for a new number waits. Map nodes never move and nothing is erased,
// so the returned reference stays valid.
const Canvas& BackgroundCanvas(int which) {
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<Canvas>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(which);
    if (it == cache.end()) {
        it = cache.emplace(which, DrawBackground(which)).first;
    }
    return *it->second;
}

Canvas MakeParticle(int which) {
    const int size = 64;
    Canvas c(size, size);
    cairo_t* cr = c.Cr();
    const double m = size / 2.0;
    // Picture 1 is a soft round blob. Every other number gets the star: a glow, two crossed
    // lens-shaped rays at 0° and 90°, and a 3 px core.
    if (which == 1) {
        cairo_pattern_t* p = cairo_pattern_create_radial(m, m, 0, m, m, m);
        AddStop(p, 0.0, Hex(0xFFFFFF), 1.0);
        AddStop(p, 0.25, Hex(0xFFFFFF), 0.7);
        AddStop(p, 0.55, Hex(0xFFFFFF), 0.22);
        AddStop(p, 1.0, Hex(0xFFFFFF), 0.0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        return c;
    }
    Glow(cr, m, m, m * 0.55, Hex(0xFFFFFF), 0.55);
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, m, m);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, 0, -m + 1);
        // Each ray runs from 1 px inside the top edge to 1 px inside the bottom, bulging 2.2 px
        // either side of the centre line.
        cairo_curve_to(cr, 2.2, -6, 2.2, 6, 0, m - 1);
        cairo_curve_to(cr, -2.2, 6, -2.2, -6, 0, -m + 1);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, m);
        AddStop(p, 0.0, Hex(0xFFFFFF), 1.0);
        AddStop(p, 1.0, Hex(0xFFFFFF), 0.1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    SetColor(cr, Hex(0xFFFFFF));
    cairo_arc(cr, m, m, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    return c;
}

std::vector<uint8_t> EncodeJpeg(const Canvas& canvas, int quality) {
    const std::vector<uint8_t> rgba = canvas.Rgba();
    std::vector<uint8_t> rgb(static_cast<size_t>(canvas.Width()) * canvas.Height() * 3);
    // Keeps the first three bytes of each four-byte pixel and drops the fourth, because libjpeg
    // takes three components here.
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(canvas.Width());
    info.image_height = static_cast<JDIMENSION>(canvas.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults must come after the size and colour space are set, and quality and
    // sampling overrides must come after it; with TRUE, quality is forced into baseline tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // Full-resolution colour keeps the dark hues clean.
    for (int i = 0; i < info.num_components; ++i) {
        // The defaults subsample colour; 1 × 1 on every component keeps it at full resolution.
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(info.next_scanline) * canvas.Width() * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // jpeg_mem_dest allocates the buffer, so it is copied into a vector and released with free.
    // With the standard error manager, a fatal libjpeg error ends the process instead of throwing.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

} // namespace assetgen
