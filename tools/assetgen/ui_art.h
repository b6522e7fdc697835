// Menu images: buttons in their states, toggles, check boxes, arrows and the background choices.
#pragma once

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/gfx.h"

namespace assetgen {

void DrawIcon(cairo_t* cr, int icon, double cx, double cy, double size, Rgb color);

Canvas MakeButton(const AssetSpec& spec);
Canvas MakeCheckBox(const AssetSpec& spec);
Canvas MakeArrow(const AssetSpec& spec);
Canvas MakeToggle(const AssetSpec& spec);
Canvas MakeBackgroundChoice(const AssetSpec& spec);

} // namespace assetgen
