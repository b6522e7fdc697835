// Menu images: buttons in their states, toggles, check boxes, arrows and the background choices.
#pragma once

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/gfx.h"

namespace assetgen {

void DrawIcon(cairo_t* cr, int icon, double cx, double cy, double size, Rgb color);

Canvas MakeButton(const AssetSpec& asset);
Canvas MakeCheckBox(const AssetSpec& asset);
Canvas MakeArrow(const AssetSpec& asset);
Canvas MakeToggle(const AssetSpec& asset);
Canvas MakeBackgroundChoice(const AssetSpec& asset);

} // namespace assetgen
