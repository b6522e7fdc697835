// Bitmap font descriptions (".fnt"): TBitmapFont::ReadDescription over the file's text, then the
// measuring the labels and buttons do with the metrics it read.

#include "fuzz_support.h"

#include "toolkit/bitmap_font.h"

#include <cmath>
#include <sstream>

namespace {

// UTF-8 text of the characters the font defines beyond the first 256 codes, plus plain letters.
std::string SampleText(const TBitmapFont& font) {
    // Plain letters, digits and a three-byte UTF-8 euro sign, then the font's extra characters.
    std::string text = "ABCXYZ abc 0123 \xE2\x82\xAC";
    // Stops at slot 300 so a font claiming many extra characters cannot make the text huge.
    for (int slot = TBitmapFont::FirstExtraSlot;
         slot < TBitmapFont::FirstExtraSlot + font.NumExtraChars && slot < 300; ++slot) {
        unsigned code = static_cast<unsigned>(font.ID[static_cast<size_t>(slot)]);
        // Two-byte UTF-8 for codes below 0x800: 0x3A9 becomes 0xCE 0xA9. Codes of 0x10000 and
        // above are skipped.
        if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    TBitmapFont font;
    font.ReadDescription(in, 0);

    // ReadDescription must size every per-character array to ArraySize.
    const size_t slots = static_cast<size_t>(font.ArraySize);
    fuzz::Check(font.ID.size() == slots && font.width.size() == slots &&
                    font.xAdvance.size() == slots && font.yOffset.size() == slots,
                "the per-character arrays differ in length");
    fuzz::Check(TBitmapFont::FirstExtraSlot + font.NumExtraChars <= font.ArraySize,
                "more extra characters than slots");
    fuzz::Check(font.ScaleFactor > 0 && std::isfinite(font.ScaleFactor), "a bad scale factor");

    const std::string text = SampleText(font);
    // The second sample is up to the first 64 input bytes taken as raw text, so broken UTF-8 gets
    // measured too.
    for (const std::string& sample :
         {text, std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 64))}) {
        fuzz::Check(std::isfinite(font.StringWidth(sample)), "a width that is not a number");
        fuzz::Check(std::isfinite(font.StringHeight(sample)), "a height that is not a number");
        // The truncated string is not checked; the call only has to finish.
        font.TruncateString(sample, 100);
    }
    for (int slot = TBitmapFont::FirstExtraSlot;
         slot < TBitmapFont::FirstExtraSlot + font.NumExtraChars; ++slot) {
        // A code defined twice may be found at its earlier slot, so any slot from the first extra
        // one up to this one passes.
        int found = font.FindChar(font.ID[static_cast<size_t>(slot)]);
        fuzz::Check(found >= TBitmapFont::FirstExtraSlot && found <= slot,
                    "an extra character is not found");
    }
    return 0;
}
