#pragma once
// The game screen's background with the fixed art panels over it (the word boxes beside the
// grid), composed once into one opaque picture. Blending the large translucent panels over the
// background every frame is what the software renderer spends most of a frame on; the composed
// picture is copied instead, and made again only when the background or the panels change.
//
// A frame goes: DrawBackground (or SkipFrame during a cross-fade), then the panel drawing code
// asks Offer for each panel and draws it only when the answer is false, then EndFrame. Panels may
// be tinted or faded (the faint cells of a Jigsaw board are panels too); the picture composes
// them the way the renderer would have blended them.
//
// The picture is drawn before the frame knows its panels. When a frame stops drawing a panel the
// picture still showed it: EndFrame says so, and the screen draws that frame once more over the
// picture made again without it.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Pixmap;
} // namespace platform

class TBackdropLayer {
public:
    // Draws the background at (x, y) by its handle, with the panels kept in the layer.
    void DrawBackground(const std::shared_ptr<platform::Image>& background, float x, float y);
    // A frame that draws its background otherwise (a cross-fade): panels are drawn as they are.
    void SkipFrame();
    // A panel about to be drawn with its top-left corner at (left, top) in the current drawing
    // state. True when the picture drawn by DrawBackground already shows it, so it must not be
    // drawn again.
    bool Offer(const std::shared_ptr<platform::Image>& panel, float left, float top);
    // Takes the panels of this frame as the ones to keep for the next. True when the picture
    // drawn at the start of this frame showed a panel the frame did not draw: the frame is wrong
    // and must be drawn again.
    bool EndFrame();
    void Clear();

    bool HasLayer() const { return layer_ != nullptr; }

    struct Panel {
        std::shared_ptr<platform::Image> image;
        int left = 0, top = 0;
        uint8_t red = 255, green = 255, blue = 255, alpha = 255; // the tint and fade drawn with
        bool operator==(const Panel&) const = default;
    };

    // The background pixmap with each panel's frame 0 blended over it, straight alpha, its
    // colours and alpha scaled by the panel's tint and fade; null when the background has
    // see-through pixels (the screen below would show through).
    static std::shared_ptr<platform::Pixmap> Compose(const platform::Pixmap& background,
                                                     const std::vector<Panel>& panels);

private:
    bool ComposableDrawState() const;
    void Rebuild();

    std::shared_ptr<platform::Image> background_;
    std::shared_ptr<platform::Image> layer_;
    std::vector<Panel> kept_;    // the panels in layer_
    std::vector<Panel> offered_; // the panels of the frame being drawn
    bool drawing_ = false;       // between DrawBackground and EndFrame
    bool layerShown_ = false;    // this frame started with layer_
    size_t skipped_ = 0;         // the leading kept panels this frame found on layer_
    bool refused_ = false;       // this background cannot be composed
};
