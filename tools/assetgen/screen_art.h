// Pictures of the screens: pointer, splash and loading art, logo, headers, panels, badges,
// slider, level list frames and the word-list panels.
#pragma once

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/gfx.h"

namespace assetgen {

Canvas MakePointer();
Canvas MakeSplashLogo(const AssetSpec& asset);
Canvas MakeLoadingBar(bool empty);
Canvas MakeLoadingText(const AssetSpec& asset);
Canvas MakeLogo(const AssetSpec& asset);
// The window and desktop icon: a lit brass frame around a small lattice of letter tiles, drawn
// on a kIconSize square by PaintIcon (any Cairo surface: the desktop also gets it as SVG).
constexpr int kIconSize = 256;
void PaintIcon(cairo_t* cr);
Canvas MakeIcon(const AssetSpec& asset);
Canvas MakeHeader(const AssetSpec& asset);
Canvas MakePanel(const AssetSpec& asset);
Canvas MakeBadge(const AssetSpec& asset);
Canvas MakeSlider();
Canvas MakeMarker();
Canvas MakeLevelBack();
Canvas MakeLevelHighlight();
Canvas MakeWordBox(bool tray);
Canvas MakePieceBox();

} // namespace assetgen
