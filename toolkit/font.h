#pragma once
// A font style: colour, inverse colour, shadow and the font itself (a TrueType image font or a
// bitmap font).

#include <memory>
#include <string>

namespace platform {
class ImageFont;
}
class TBitmapFont;
class TColor;
class TShadow;

class TFont {
public:
    virtual ~TFont() = default;

    std::shared_ptr<TBitmapFont> BitmapFont; // none for a TrueType font
    std::shared_ptr<TColor> Color;
    int FixedWidth = 0;
    std::shared_ptr<platform::ImageFont> ImageFont;
    std::shared_ptr<TColor> InverseColor;
    std::string Name;
    std::shared_ptr<TShadow> Shadow;
    float H = 0;         // the last computed height
    double OldScale = 0; // bitmap scale saved by ApplyScale

    static std::shared_ptr<TFont>
    Create(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
           std::shared_ptr<TShadow> shadow, int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont,
           std::shared_ptr<TColor> inverseColor, const std::string& name);
    virtual void Init(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                      std::shared_ptr<TShadow> shadow, int fixedWidth,
                      std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor,
                      const std::string& name);
    virtual void Apply();
    virtual void ApplyCustomColor(const std::shared_ptr<TColor>& color);
    virtual void ApplyInverse();
    virtual void ApplyScale(double scale);
    virtual void RestoreScale();
    virtual float CalcHeight();
    virtual void Kill();

protected:
    void SelectFont() const;  // a TrueType font becomes the platform's current font
    float FontHeight() const; // unscaled height of the font itself
    float TextWidthInFont(const std::string& text) const;
};
