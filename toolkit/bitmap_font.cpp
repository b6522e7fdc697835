/*
 * Loads a bitmap font from a texture and a text description, then measures and draws UTF-8 strings
 * with it. Each character's metrics sit at one slot of several parallel arrays: codes below 256
 * use slot = code, higher codes are appended from slot 256 in file order and found by linear
 * search, and slot 0 is never filled, so its zero metrics stand for any character the font lacks.
 * Draw works out alignment from widths and heights and hands each glyph to DrawCharacters; with
 * ChangeHandle set, positioning moves HandleX and HandleY instead of the drawing point, and those
 * values persist until ResetHandle.
 */
#include "toolkit/bitmap_font.h"

#include "platform/render.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/error_report.h"
#include "toolkit/text_helpers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {
constexpr size_t MaxKeyColumns = 255; // only the start of a line can hold keys
constexpr int MaxExtraChars = 65535;  // what the 16-bit count can hold

// One Unicode code point from UTF-8 text; a broken sequence yields U+FFFD and one byte.
int NextCodePoint(const std::string& text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    // The lead byte gives the number of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; any other lead, a stray continuation byte included, is broken.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra == 0) {
        ++pos;
        return lead;
    }
    // A sequence that would run past the end yields U+FFFD and advances only one byte, so the
    // following byte is decoded afresh.
    if (extra < 0 || pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: 'é' is C3 A9, so 0xC3 & 0x1F = 3, and (3 << 6) |
    // 0x29 = 0xE9.
    int code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    return code;
}

bool StartsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        line.clear();
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

bool IsScaleLine(const std::string& line) {
    if (line.size() < 6) {
        return false;
    }
    std::string head = line.substr(0, 6);
    for (char& c : head) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return head == "SCALEF";
}
} // namespace

double FntReadValue(const std::string& line, const std::string& key, size_t count) {
    // count bounds the field after the key: with key x= and count 4, "x=12345" reads 1234.
    std::string usable = line.substr(0, MaxKeyColumns);
    size_t at = usable.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    std::string field = usable.substr(at + key.size(), count);
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) {
        ++i;
    }
    // The longest prefix of the form [sign] digits [. digits]; anything after it is ignored.
    std::string number;
    // A '+' is dropped and a '-' kept, since from_chars accepts only the minus sign.
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        if (field[i] == '-') {
            number += '-';
        }
        ++i;
    }
    auto takeDigits = [&] {
        while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
            number += field[i++];
        }
    };
    takeDigits();
    if (i < field.size() && field[i] == '.') {
        number += field[i++];
        takeDigits();
    }
    double value = 0;
    // When number is empty or only a sign, from_chars fails and leaves value at 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

TBitmapFont::TBitmapFont() {
    ID.assign(ArraySize, 0);
    // ID and all seven metric arrays keep the same length, so any slot below ArraySize is valid in
    // each of them.
    for (auto* metric : {&width, &height, &xAdvance, &xOffset, &yOffset, &xPos, &yPos}) {
        metric->assign(ArraySize, 0.0);
    }
}

void TBitmapFont::ExpandArrays() {
    ArraySize += ArrayGrowth;
    ID.resize(ArraySize, 0);
    for (auto* metric : {&width, &height, &xAdvance, &xOffset, &yOffset, &xPos, &yPos}) {
        metric->resize(ArraySize, 0.0);
    }
}

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& name, int flags, int,
                                                 double yAdjust, const std::string& extension) {
    auto font = std::make_shared<TBitmapFont>();
    // The texture's handle stays at its top-left corner: character rectangles are cut from it.
    platform::AutoMidHandle(false);
    font->Image = LoadImageChecked(name + extension, flags);
    if (font->Image) {
        font->Image->SetHandle(0, 0);
    }
    std::string path = name + ".fnt";
    std::vector<uint8_t> bytes = ReadStreamChecked(path);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    font->ReadDescription(in, yAdjust);
    return font;
}

void TBitmapFont::ReadDescription(std::istream& in, double yAdjust) {
    std::string line;
    ReadLine(in, line);
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) {
        line.erase(0, 3); // a byte-order mark from an editor
    }
    // Lines are taken in a fixed order: an optional scale line, an optional info line, the line
    // carrying scaleW and scaleH, optional page and chars lines, then the character lines.
    if (IsScaleLine(line)) {
        // Only these two spellings are searched, so another capitalisation passes IsScaleLine but
        // reads 0 and falls back to scale 1; with count 4, ScaleF=1.25 reads 1.25.
        std::string key = line.find("scaleF=") != std::string::npos ? "scaleF=" : "ScaleF=";
        ScaleFactor = FntReadValue(line, key, 4);
        // A scale that cannot be read (or makes no sense) would hide or mirror every character.
        if (!(ScaleFactor > 0)) {
            ScaleFactor = 1;
        }
        ReadLine(in, line);
    } else {
        ScaleFactor = 1;
    }
    if (StartsWith(line, "info")) {
        ReadLine(in, line);
    }
    TextureW = FntReadValue(line, "scaleW=", 4);
    TextureH = FntReadValue(line, "scaleH=", 4);
    bool more = ReadLine(in, line);
    if (more && StartsWith(line, "page")) {
        more = ReadLine(in, line);
    }
    if (more && StartsWith(line, "chars")) {
        more = ReadLine(in, line);
    }
    // Every line up to kerning or the end of the file goes to ReadCharLine, which drops blank
    // lines and any line without a positive id.
    while (more && !StartsWith(line, "kerning")) {
        ReadCharLine(line, yAdjust);
        more = ReadLine(in, line);
    }
}

void TBitmapFont::ReadCharLine(const std::string& line, double yAdjust) {
    int code = static_cast<int>(FntReadValue(line, "id=", 5));
    if (code <= 0) {
        return;
    }
    int slot = code;
    if (code >= FirstExtraSlot) {
        if (NumExtraChars >= MaxExtraChars) {
            return; // the count could not hold another one
        }
        // Higher codes take the next free slot in file order, and the arrays grow by ArrayGrowth
        // slots whenever that slot lies past their end.
        slot = FirstExtraSlot + NumExtraChars;
        while (slot >= ArraySize) {
            ExpandArrays();
        }
        ++NumExtraChars;
    }
    ++NumChars;
    ID[slot] = code;
    xPos[slot] = FntReadValue(line, "x=", 4);
    yPos[slot] = FntReadValue(line, "y=", 4);
    width[slot] = FntReadValue(line, "width=", 3);
    height[slot] = FntReadValue(line, "height=", 3);
    xOffset[slot] = FntReadValue(line, "xoffset=", 3);
    yOffset[slot] = FntReadValue(line, "yoffset=", 3) + yAdjust;
    xAdvance[slot] = FntReadValue(line, "xadvance=", 3);
}

int TBitmapFont::FindChar(int character) const {
    // Linear search over the extra slots; a code listed twice is found at its first slot.
    for (int slot = FirstExtraSlot; slot < FirstExtraSlot + NumExtraChars && slot < ArraySize;
         ++slot) {
        if (ID[slot] == character) {
            return slot;
        }
    }
    return 0;
}

int TBitmapFont::SlotOf(int character) const {
    if (character >= 0 && character < FirstExtraSlot) {
        return character;
    }
    return FindChar(character);
}

double TBitmapFont::StringWidth(const std::string& text) const {
    double sum = 0;
    for (size_t pos = 0; pos < text.size();) {
        int slot = SlotOf(NextCodePoint(text, pos));
        // Each character adds its advance and the gap after it, and the last gap is taken off
        // again: advances 10 and 12 with gap 2 give 10 + 2 + 12 + 2 - 2 = 24, then times
        // ScaleFactor.
        sum += xAdvance[slot] + CharGap;
    }
    if (sum > 0) {
        sum -= CharGap;
    }
    return sum * ScaleFactor;
}

double TBitmapFont::StringHeight(const std::string& text) const {
    double sum = 0;
    int count = 0;
    for (size_t pos = 0; pos < text.size();) {
        int slot = SlotOf(NextCodePoint(text, pos));
        // Zero-height characters, such as ones the font lacks, are left out of the count.
        if (height[slot] > 0) {
            sum += height[slot];
            ++count;
        }
    }
    // Several characters give 1/(n-1) of the sum: the line height the fonts are laid out for. One
    // character would divide by zero; its own height is the only sensible answer.
    if (count <= 1) {
        return sum * ScaleFactor;
    }
    // Heights 20, 20 and 20 give 60 / 2 = 30.
    return sum / (count - 1) * ScaleFactor;
}

std::string TBitmapFont::TruncateString(const std::string& text, double maxWidth) const {
    std::string kept;
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        // Growing by whole code points never splits a UTF-8 sequence; since StringWidth already
        // applies ScaleFactor, maxWidth is in effect compared in unscaled font units.
        NextCodePoint(text, pos);
        std::string longer = kept + text.substr(start, pos - start);
        if (StringWidth(longer) > maxWidth * ScaleFactor) {
            break;
        }
        kept = std::move(longer);
    }
    return kept;
}

int TBitmapFont::Draw(const std::string& text, double x, double y, int centre, int right,
                      int roundX, int roundY, int shadow, int centreVertically) {
    if (text.empty()) {
        return 0;
    }
    int r = 255, g = 255, b = 255;
    // The shadow pass draws in black at TextShadowAlpha times TextAlpha, offset by TextShadowX and
    // TextShadowY; the colour read here is restored afterwards, and alpha is set to TextAlpha.
    if (shadow != 0) {
        platform::GetColor(r, g, b);
        platform::SetColor(0, 0, 0);
        platform::SetAlpha(TextShadowAlpha * TextAlpha);
        x += TextShadowX;
        y += TextShadowY;
    }
    float scaleX = 1, scaleY = 1;
    platform::GetScale(scaleX, scaleY);
    double sx = scaleX, sy = scaleY;
    // StringWidth already includes ScaleFactor; with both centre and right set, the two shifts add
    // up.
    if (centre != 0 || right != 0) {
        double w = StringWidth(text);
        if (centre != 0) {
            if (ChangeHandle != 0) {
                HandleX += w / 2;
            } else {
                x -= w / 2 * sx;
            }
        }
        if (right != 0) {
            if (ChangeHandle != 0) {
                HandleX += w * sx;
            } else {
                x -= w * sx;
            }
        }
    }
    if (centreVertically != 0) {
        // Measuring TestString rather than the text gives every string the same vertical centre,
        // whatever characters it holds.
        double h = StringHeight(TestString);
        if (ChangeHandle != 0) {
            HandleY += h / 2;
        } else {
            y -= h / 2 * sy;
        }
    }
    DrawCharacters(text, x, y, sx * ScaleFactor, sy * ScaleFactor, roundX, roundY);
    if (shadow != 0) {
        platform::SetColor(r, g, b);
        platform::SetAlpha(TextAlpha);
    }
    return 0;
}

void TBitmapFont::DrawCharacters(const std::string& text, double x, double y, double sx, double sy,
                                 int roundX, int roundY) {
    if (!Image) {
        return;
    }
    for (size_t pos = 0; pos < text.size();) {
        int slot = SlotOf(NextCodePoint(text, pos));
        double destW = width[slot] * ScaleFactor;
        double destH = height[slot] * ScaleFactor;
        if (ChangeHandle != 0) {
            // In handle mode each glyph is drawn at the same x and y, and the handle is reduced by
            // each advance in place of moving the pen.
            double handleX = HandleX - xOffset[slot] * ScaleFactor;
            double handleY = HandleY - yOffset[slot] * ScaleFactor;
            if (destW > 0 && destH > 0) {
                platform::DrawSubImageRect(
                    *Image, static_cast<float>(x), static_cast<float>(y), static_cast<float>(destW),
                    static_cast<float>(destH), static_cast<float>(xPos[slot]),
                    static_cast<float>(yPos[slot]), static_cast<float>(width[slot]),
                    static_cast<float>(height[slot]), static_cast<float>(handleX),
                    static_cast<float>(handleY), 0);
            }
            HandleX -= (xAdvance[slot] + CharGap) * ScaleFactor;
            continue;
        }
        double destX = x + xOffset[slot] * sx;
        double destY = y + yOffset[slot] * sy;
        // Rounding applies only at a scale of exactly 1, snapping glyphs to whole pixels; scaled
        // text keeps fractional positions.
        if (roundX != 0 && sx == 1) {
            destX = RoundToInt(destX);
            destW = RoundToInt(destW);
        }
        if (roundY != 0 && sy == 1) {
            destY = RoundToInt(destY);
            destH = RoundToInt(destH);
        }
        // Zero-sized glyphs are not drawn, yet their advance still moves the pen.
        if (destW > 0 && destH > 0) {
            platform::DrawSubImageRect(
                *Image, static_cast<float>(destX), static_cast<float>(destY),
                static_cast<float>(destW), static_cast<float>(destH),
                static_cast<float>(xPos[slot]), static_cast<float>(yPos[slot]),
                static_cast<float>(width[slot]), static_cast<float>(height[slot]), 0, 0, 0);
        }
        x += (xAdvance[slot] + CharGap) * sx;
    }
}

int TBitmapFont::DrawAligned(const std::string& text, double x, double y, int alignment, int roundX,
                             int roundY, int shadow) {
    // 0 left, 1 centred, 2 right-aligned, 3 centred both ways; any other value draws nothing.
    switch (alignment) {
    case 0:
        return Draw(text, x, y, 0, 0, roundX, roundY, shadow, 0);
    case 1:
        return Draw(text, x, y, 1, 0, roundX, roundY, shadow, 0);
    case 2:
        return Draw(text, x, y, 0, 1, roundX, roundY, shadow, 0);
    case 3:
        return Draw(text, x, y, 1, 0, roundX, roundY, shadow, 1);
    default:
        return 0;
    }
}

int TBitmapFont::DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment,
                                       int roundX, int roundY) {
    // The shadow is drawn first so that the text lands on top of it.
    DrawAligned(text, x, y, alignment, roundX, roundY, 1);
    return DrawAligned(text, x, y, alignment, roundX, roundY, 0);
}

int TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, double x, double y,
                                 int centre, int right, int roundX, int roundY, int shadow,
                                 int lineHeight, int centreVertically) {
    if (lineHeight == 0) {
        // A lineHeight of zero means the height of TestString, truncated to whole units.
        lineHeight = static_cast<int>(StringHeight(TestString));
    }
    if (centreVertically != 0) {
        // Moves by half the block: 3 lines of 20 subtract 30 from y.
        y -= RoundToInt(static_cast<double>(lineHeight) * static_cast<double>(lines.size()) / 2);
    }
    for (const std::string& line : lines) {
        if (shadow != 0) {
            Draw(line, x, y, centre, right, roundX, roundY, 1, 0);
        }
        Draw(line, x, y, centre, right, roundX, roundY, 0, 0);
        y += lineHeight;
    }
    return 0;
}

void TBitmapFont::ResetHandle() {
    HandleX = 0;
    HandleY = 0;
    if (Image) {
        Image->SetHandle(0, 0);
    }
}

void TBitmapFont::Precache() const {
    PrecacheImage(Image);
}

long long TBitmapFont::CalcVRAM() const {
    if (!Image) {
        return 0;
    }
    // Four bytes per pixel on a texture padded to powers of two: 300 by 200 counts as 512 × 4 ×
    // 256 = 524288.
    return static_cast<long long>(NextPowerOfTwo(Image->Width())) * 4 *
           NextPowerOfTwo(Image->Height());
}

void TBitmapFont::Kill() {
    // Only the texture is released; the metrics stay, and DrawCharacters then draws nothing.
    Image.reset();
}
