#pragma once
// Bitmap fonts: every character is a rectangle of one texture, placed by the metrics of a ".fnt"
// description (the text format of common bitmap-font generators, read with fixed-width fields).

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}

class TBitmapFont {
public:
    static constexpr int FirstExtraSlot = 256;
    static constexpr int InitialArraySize = 406; // 256 + 150
    static constexpr int ArrayGrowth = 100;

    TBitmapFont();

    double CharGap = 0;
    int ChangeHandle = 0;
    double HandleX = 0, HandleY = 0;
    double ScaleFactor = 1;
    std::string TestString = "ABCXYZ";
    int ArraySize = InitialArraySize;
    std::vector<int> ID;
    std::shared_ptr<platform::Image> Image;
    uint16_t NumChars = 0;
    uint16_t NumExtraChars = 0;
    double TextureH = 0, TextureW = 0;
    std::vector<double> width, height, xAdvance, xOffset, yOffset, xPos, yPos;

    // Loads name + extension (texture) and name + ".fnt" (description); missing files are fatal.
    static std::shared_ptr<TBitmapFont> Create(const std::string& name, int flags, int ignored,
                                               double yAdjust, const std::string& extension);
    // Reads a description; yAdjust is added to every yoffset. Damaged entries are skipped.
    void ReadDescription(std::istream& in, double yAdjust);

    int Draw(const std::string& text, double x, double y, int centre, int right, int roundX,
             int roundY, int shadow, int centreVertically);
    int DrawAligned(const std::string& text, double x, double y, int alignment, int roundX,
                    int roundY, int shadow);
    int DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment,
                              int roundX, int roundY);
    int DrawStringArray(const std::vector<std::string>& lines, double x, double y, int centre,
                        int right, int roundX, int roundY, int shadow, int lineHeight,
                        int centreVertically);

    double StringWidth(const std::string& text) const;
    double StringHeight(const std::string& text) const;
    std::string TruncateString(const std::string& text, double maxWidth) const;
    int FindChar(int character) const; // slot of a code >= 256, or 0
    int SlotOf(int character) const;   // slot of any code, 0 when the font lacks it

    void ExpandArrays();
    void ResetHandle();
    void Precache() const;
    long long CalcVRAM() const;
    void Kill();

private:
    void ReadCharLine(const std::string& line, double yAdjust);
    void DrawCharacters(const std::string& text, double x, double y, double sx, double sy,
                        int roundX, int roundY);
};

// Number reading of the ".fnt" reader: the count characters after the first occurrence of key in
// line, leading blanks skipped, conversion stopping at the first character that cannot continue
// the number. 0 when the key is absent or nothing readable follows.
double FntReadValue(const std::string& line, const std::string& key, size_t count);
