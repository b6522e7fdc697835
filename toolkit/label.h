#pragma once
// A label: a font style with text, position offset, alignment, scale and word wrapping. Button
// captions and dialog texts are labels.

#include "toolkit/font.h"

#include <string>
#include <vector>

class TLabel : public TFont {
public:
    float Alpha = 1;
    int CentreVertically = 0;
    int LineGap = 0; // 0: take the font height
    float Scale = 1;
    float X = 0, Y = 0; // added to the position given to Draw
    int RoundCoords = 1;
    int RoundXCoord = 0, RoundYCoord = 0;
    int Visible = 1;
    float W = 0;       // unscaled width of Text
    int Alignment = 0; // 0 left, 1 centred, 2 right, 3 centred both ways (bitmap fonts)
    std::string Text;
    std::vector<std::string> TextArray; // the word-wrapped lines
    int TotalLines = 0;
    int WordWrap = 0; // wrap width in pixels; 0 = no wrapping

    static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y,
                                                 int alignment, int wordWrap, int centreVertically);

    float CalcHeight() override;
    virtual void AutoScale(float maxWidth);
    virtual void CalcSize();
    virtual float CalcWidth();
    virtual void CalcWordWrappedHeight();
    virtual int Draw(float x, float y, int useColor);
    virtual void DrawTextLine(const std::string& text, float x, float y, int useColor);
    virtual void PreCalcWordWrap();
    virtual void SetLineGap(int gap);
};
