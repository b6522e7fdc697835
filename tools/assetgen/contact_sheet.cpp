/*
 * Collects thumbnails of images under named sections, keeping sections in the order they first
 * appear, and renders them as one PNG. Each section gets a heading with its entry count, followed
 * by a grid of eight columns. Each cell has a checkerboard behind the thumbnail, so transparency
 * shows, and a label with the image's name and its original size.
 */
#include "tools/assetgen/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr int kColumns = 8;
constexpr int kCellW = 180;
constexpr int kCellH = 156;
constexpr int kThumbW = 168;
constexpr int kThumbH = 126;
constexpr int kHeading = 40;

// Fills the area with alternating 8-pixel squares. The clip, undone by cairo_restore, trims the
// squares on the right and bottom edges to the area.
void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            SetColor(cr, (i + j) % 2 ? Hex(0x2A2F45) : Hex(0x22263A));
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

} // namespace

void ContactSheet::Add(const std::string& section, const std::string& name, const Canvas& image) {
    // A new section name is appended to order_ before its first entry is added.
    if (sections_.find(section) == sections_.end()) {
        order_.push_back(section);
    }
    // Small pictures are shown enlarged (whole multiples keep them crisp), large ones reduced.
    double scale = std::min(static_cast<double>(kThumbW) / image.Width(),
                            static_cast<double>(kThumbH) / image.Height());
    // Enlargement is rounded down to a whole factor and capped at 3. A 32×32 image: min(168/32,
    // 126/32) = 3.94 gives 3, so 96×96. A 1024×768 image is reduced by 0.164 to 168×126.
    if (scale > 1) {
        scale = std::min(3.0, std::floor(scale));
    }
    // At least 1 pixel each way, so a very thin image still gets a surface.
    const int tw = std::max(1, static_cast<int>(std::round(image.Width() * scale)));
    const int th = std::max(1, static_cast<int>(std::round(image.Height() * scale)));
    auto thumb = std::make_shared<Canvas>(tw, th);
    cairo_t* cr = thumb->Cr();
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.Surface(), 0, 0);
    // Nearest filtering keeps enlarged pixels as sharp blocks; reductions are filtered smoothly.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    sections_[section].push_back(Entry{name, thumb, image.Width(), image.Height()});
}

std::vector<std::string> ContactSheet::Sections() const {
    return order_;
}

std::vector<uint8_t> ContactSheet::Render() const {
    return RenderSections(order_);
}

std::vector<uint8_t> ContactSheet::RenderSection(const std::string& section) const {
    return RenderSections({section});
}

std::vector<uint8_t> ContactSheet::RenderSections(const std::vector<std::string>& sections) const {
    // Height is a 16-pixel top margin plus, per section, a 40-pixel heading, 156 pixels per row of
    // eight and 10 pixels of gap. Nine entries give 2 rows, so 40 + 312 + 10 = 362.
    int height = 16;
    for (const std::string& s : sections) {
        // at throws std::out_of_range for a section name that was never added.
        const int n = static_cast<int>(sections_.at(s).size());
        height += kHeading + ((n + kColumns - 1) / kColumns) * kCellH + 10;
    }
    const int width = kColumns * kCellW + 16;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.Cr();
    SetColor(cr, Hex(0x101426));
    cairo_paint(cr);
    TextStyle heading;
    heading.face = Face::Label;
    heading.size = 20;
    heading.color = palette::kBrassLight;
    TextStyle label;
    label.face = Face::Body;
    label.size = 12;
    label.shadow = 0;
    label.color = palette::kIvory;
    double y = 16;
    for (const std::string& s : sections) {
        const auto& entries = sections_.at(s);
        DrawTextLeft(cr, s + "  (" + std::to_string(entries.size()) + ")", 12, y + 18, heading);
        y += kHeading;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const double cx = 8 + (i % kColumns) * kCellW;
            const double cy = y + (i / kColumns) * kCellH;
            Checkerboard(cr, cx + 4, cy, kCellW - 8, kThumbH + 4);
            // The thumbnail is centred in its cell; the position is rounded to whole pixels so
            // nearest-scaled thumbnails are not resampled again.
            const double ix = cx + (kCellW - e.thumb->Width()) / 2.0;
            const double iy = cy + 2 + (kThumbH - e.thumb->Height()) / 2.0;
            cairo_set_source_surface(cr, e.thumb->Surface(), std::round(ix), std::round(iy));
            cairo_paint(cr);
            std::string text =
                e.name + "  " + std::to_string(e.width) + "x" + std::to_string(e.height);
            // The label is shrunk by FitSize but capped at 12. It is reset to 12 afterwards so
            // each label starts from the same size.
            label.size = FitSize(cr, text, label, kCellW - 10);
            label.size = std::min(label.size, 12.0);
            DrawText(cr, text, cx + kCellW / 2.0, cy + kThumbH + 15, label);
            label.size = 12;
        }
        y += ((entries.size() + kColumns - 1) / kColumns) * kCellH + 10;
    }
    return sheet.Png();
}

} // namespace assetgen
