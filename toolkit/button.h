#pragma once
// A clickable image: normal, mouse-over, pressed and disabled images, hover and click sounds, a
// centred caption, glow and grow-on-hover effects, Enter/Space shortcuts and auto-repeat while the
// mouse button is held. Clicks happen on the press of the mouse button; a press is consumed by the
// first button under the pointer that sees it, so overlapping buttons never both click.
//
// Position (x, y) is the top-left corner: button images are loaded with their handle at 0,0.

#include "toolkit/game_services.h"
#include "toolkit/sprite.h"

#include <functional>
#include <memory>
#include <string>

class TGameImage;
class TGameSound;
class TLabel;
class TColor;
class TMouseRepeat;
namespace platform {
class ImageFont;
}
class TBitmapFont;

// Plays a widget sound: through the game's channel pool when there is one, else on the widget's
// own channel (allocated on first use). Nothing when the sound is not set.
void PlayWidgetSound(const std::shared_ptr<TGameSound>& sound, ChannelPtr& ownChannel);

class TButton : public TSprite {
public:
    std::shared_ptr<TGameImage> ImageDisabled;
    std::shared_ptr<TGameImage> ImageMouseClick;
    std::shared_ptr<TGameImage> ImageMouseOver;
    std::shared_ptr<TGameSound> SoundMouseOver, SoundClick, SoundClick2;
    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TColor> CaptionDisabledColor;
    std::shared_ptr<TMouseRepeat> MouseRepeat;
    int Active = 1;
    int AlwaysDraw = 0;
    int Animated = 0;
    int ClickDisabled = 1;
    int ClickWhenDown = 0;
    int Disabled = 0;
    int OKButton = 0;
    int OKButtonUseSpace = 1;
    int StayDown = 0;
    int UseGlowOnMO = 1;
    int UseMenuPath = 0;
    std::function<int()> MouseOverUserFunction;
    int Clicked = 0;
    int MouseOver = 0;
    int AutoGlowOnMO = 0;
    std::shared_ptr<TColor> CaptionDownColor;
    float CaptionDownScale = 1;
    float CaptionDownOffsetX = 0, CaptionDownOffsetY = 0;
    ChannelPtr ChannelMouseOver, ChannelClick;
    int FixedGlowOnMO = 0;
    int FixedGlowOnMOUseMO = 0;
    float MouseClickCounter = 0;
    float MouseClickDuration = 0;
    int NoSound = 0;
    int OldRoundedCoords = 0;
    float ScaleOnMOMax = 1;
    float ScaleOnMO = 1;
    float ScaleOnMOUpSpeed = 0.03f;
    float ScaleOnMODownSpeed = 0.01f;
    // The name as the game gave it (original case); the toggle helpers build file names from it.
    std::string GivenName;

    static std::shared_ptr<TButton> CreateSpecial(const std::string& image,
                                                  const std::string& imageMO,
                                                  const std::string& soundMO,
                                                  const std::string& soundClick);

    int CentreX(float newY) override;
    int Draw() override;
    int Init() override;
    int Kill() override;

    void ClearClick();
    int Click(int second);
    void DrawCaption();
    void FixedGlowOnMOActivate();
    std::string GetPath() const;
    // GetPath() + imageName + ".png"; when no file has exactly that name, a file in the folder
    // whose name matches without regard to case (image names are case-blind in the game).
    std::string ImageFile(const std::string& imageName) const;
    bool ImageFileExists(const std::string& imageName) const;
    void Load(const std::string& image, const std::string& imageMO, const std::string& soundMO,
              const std::string& soundClick, int cellW, int cellH, int frames);
    void LoadDisabled(const std::string& imageName);
    void LoadImages(const std::string& image, const std::string& imageMO, int cellW, int cellH,
                    int frames);
    void LoadMouseClick(const std::string& imageName, int durationMs);
    void Manage();
    void ManageNoSound();
    void ManageScaleOnMO();
    void MoveBy(float byX, float byY);
    void MoveTo(float newX, float newY);
    void PlayClick();
    void PlayClick2();
    void PlayMouseOver();
    void Precache();
    void SetFixedGlowOnMO(float max, float speed, int useMOImage);
    void SetAutoGlow(float min, float max, float speed, int onMouseOver);
    void SetupCaption(const std::string& text, std::shared_ptr<platform::ImageFont> trueTypeFont,
                      std::shared_ptr<TColor> color, std::shared_ptr<class TShadow> shadow,
                      std::shared_ptr<TBitmapFont> bitmapFont,
                      std::shared_ptr<TColor> inverseColor);
    void SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX, float offsetY);
    void SetupScaleOnMO(float max, float upSpeed, float downSpeed);
    void SetupMouseRepeat(int initialDelayMs, int repeatDelayMs);
    void SimulateClick();

    // Whether the pointer's whole-pixel position lies inside the button (half-open rectangle at
    // x + offx, y + offy) and MouseOverUserFunction does not veto it.
    bool PointerOver() const;
    // Whether the button takes part in Manage this frame.
    bool Live() const;
    bool PressedShowing() const { return MouseClickCounter > 0; }

private:
    bool GlowShowing() const { return GlowMode > 0 && Glow > 0; }
    void ManageCore();
    void DrawChosenImage();
    void DrawImageFrame(const std::shared_ptr<TGameImage>& drawn, int drawnFrame, bool glow);
    void DrawCaptionStyled(int style);
};
