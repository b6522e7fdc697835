// The game's icon for the desktop's icon theme: the in-game icon at the theme's usual sizes and as
// a scalable SVG, so launchers and menus never have to blur a scaled picture.
#pragma once

#include "tools/assetgen/gfx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct DesktopIcon {
    std::string path; // relative to the icon folder, e.g. "hicolor/48x48/apps/lattice-marquee.png"
    std::vector<uint8_t> bytes;
    int size = 0; // pixels; 0 for the scalable one
};

// The pixel sizes made besides the scalable icon.
const std::vector<int>& DesktopIconSizes();
std::vector<DesktopIcon> MakeDesktopIcons();
// One size as a picture (for the contact sheet as well).
Canvas MakeDesktopIcon(int size);

} // namespace assetgen
