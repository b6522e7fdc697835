/*
 * Makes the desktop icon set. The shared icon painter is drawn at each pixel size into PNGs, and
 * once more onto a Cairo SVG surface. Each result is paired with its path under the hicolor theme,
 * with size 0 marking the SVG.
 */
#include "tools/assetgen/desktop_icons.h"

#include "tools/assetgen/screen_art.h"

#include <cairo-svg.h>

#include <stdexcept>

namespace assetgen {
namespace {

constexpr const char* kIconName = "lattice-marquee";

// Cairo's write callback for the SVG stream; it appends each chunk to the vector passed as
// closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<uint8_t> MakeScalableIcon() {
    std::vector<uint8_t> svg;
    cairo_surface_t* surface =
        cairo_svg_surface_create_for_stream(AppendBytes, &svg, kIconSize, kIconSize);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(surface);
    PaintIcon(cr);
    // The status is read before the context is destroyed. The SVG is only complete once the
    // surface is finished, which is why the emptiness check comes after cairo_surface_finish.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || svg.empty()) {
        throw std::runtime_error(std::string("cannot draw the scalable icon: ") +
                                 cairo_status_to_string(status));
    }
    return svg;
}

} // namespace

const std::vector<int>& DesktopIconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

Canvas MakeDesktopIcon(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.Cr();
    // The painter draws in a kIconSize square, so scaling by size / kIconSize fits it to the
    // requested pixel size.
    cairo_scale(cr, static_cast<double>(size) / kIconSize, static_cast<double>(size) / kIconSize);
    PaintIcon(cr);
    return c;
}

std::vector<DesktopIcon> MakeDesktopIcons() {
    std::vector<DesktopIcon> icons;
    for (int size : DesktopIconSizes()) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        icons.push_back({"hicolor/" + folder + "/apps/" + kIconName + ".png",
                         MakeDesktopIcon(size).Png(), size});
    }
    icons.push_back(
        {std::string("hicolor/scalable/apps/") + kIconName + ".svg", MakeScalableIcon(), 0});
    return icons;
}

} // namespace assetgen
