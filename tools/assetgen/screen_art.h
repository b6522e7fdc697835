// Pictures of the screens: pointer, splash and loading art, logo, headers, panels, badges,
// slider, level list frames and the word-list panels.
#pragma once

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/gfx.h"

namespace assetgen {

Canvas MakePointer();
Canvas MakeSplashLogo(const AssetSpec& spec);
Canvas MakeLoadingBar(bool empty);
Canvas MakeLoadingText(const AssetSpec& spec);
Canvas MakeLogo(const AssetSpec& spec);
Canvas MakeHeader(const AssetSpec& spec);
Canvas MakePanel(const AssetSpec& spec);
Canvas MakeBadge(const AssetSpec& spec);
Canvas MakeSlider();
Canvas MakeMarker();
Canvas MakeLevelBack();
Canvas MakeLevelHighlight();
Canvas MakeWordBox(bool tray);
Canvas MakePieceBox();

} // namespace assetgen
