#pragma once
// The base of the game's modal boxes: a panel with a caption, optional header and pictures, a
// menu of buttons and fade/slide transitions. The owner manages and draws only the dialog while
// it is active and polls Manage(): 0 while open, 1 for OK/Yes, -1 for No/Cancel. With a closing
// transition the result arrives on the frame the transition ends.
//
// The open dialogs are tracked: TDialog::Current() is the topmost dialog that is shown (started
// and not yet finalised or killed), so tools such as the script harness can find its buttons.

#include "toolkit/game_services.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageFont;
}
class TAnimation;
class TBitmapFont;
class TButton;
class TColor;
class TGameChannel;
class TGameImage;
class TGameSound;
class TLabel;
class TMenu;
class TShadow;
class TSprite;

class TDialog {
public:
    TDialog() = default;
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;
    virtual ~TDialog();

    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TGameImage> Background;
    int Active = 0;
    int Disabled = 0;
    std::shared_ptr<TShadow> Shadow;
    int DrawHighlight = 1;
    int w = 0, h = 0, x = 0, y = 0;
    int Border = 20;
    std::shared_ptr<TColor> DialogColor;
    std::shared_ptr<TMenu> Menu;
    int MenuShow = 1;
    int Centre = 1;
    int FixedWidth = 0;
    int WordWrapWidth = 0;
    int ReenableEscapeKey = 1;
    int OldIgnoreEscapeKey = 0;
    int CaptionOX = 0, CaptionOY = 0, CaptionOffsetX = 0, CaptionOffsetY = 0;
    int CaptionCentreVert = 0;
    int MenuOX = 0, MenuOY = 0;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TLabel> TextHeader;
    std::shared_ptr<TGameImage> Picture;
    int PictureX = 0, PictureY = 0;
    float PictureScale = 1, PictureAngle = 0;
    std::shared_ptr<TShadow> PictureShadow;
    std::shared_ptr<TGameImage> Picture2;
    int Picture2X = 0, Picture2Y = 0;
    float Picture2Scale = 1, Picture2Angle = 0;
    std::shared_ptr<TShadow> Picture2Shadow;
    std::shared_ptr<TAnimation> TransitionIn, TransitionOut;
    int Transitioning = 0; // 0 none, 1 opening, 2 closing
    float DimBackground = 0;
    int FadeDialog = 0;
    int CloseResultTemp = 0, CloseResult = 0;
    std::shared_ptr<TGameChannel> FadeChannel;
    int Slide = 0; // 0 none, 1 from above, 2 from the right, 3 from below, 4 from the left
    int SlideSine = 0;
    int SlideExtra = 0;
    float OffsetX = 0, OffsetY = 0;
    float Alpha = 1;
    std::shared_ptr<TGameSound> ActivateSound, SlideInSound, SlideOutSound;
    int SlideRandom = 0;     // 1: a new direction 1-4 is chosen at every Start
    ChannelPtr SoundChannel; // used when the game has no channel array

    // The topmost open dialog, or none.
    static TDialog* Current();
    // The buttons of the dialog's menu (empty without one).
    std::vector<std::shared_ptr<TButton>> Buttons() const;

    virtual void Init(const std::string& text, std::shared_ptr<TGameImage> background, int width,
                      int height, int newX, int newY);
    virtual void Start();
    virtual void SetupCaption(std::shared_ptr<platform::ImageFont> trueTypeFont,
                              std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                              std::shared_ptr<TBitmapFont> bitmapFont);
    virtual void SetupTextHeader(const std::string& text,
                                 std::shared_ptr<platform::ImageFont> trueTypeFont,
                                 std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                 std::shared_ptr<TBitmapFont> bitmapFont, float headerX,
                                 float headerY, int centreVertically);
    virtual void SetSlide(int kind, int sine);
    virtual void SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int slideSine);
    virtual void CalcAll();
    virtual void CalcSize();
    virtual void CalcXY();
    virtual void CalcOffset();
    virtual float CaptionGetCentredX();
    virtual void HeaderLoad(const std::string& imageName, float headerX, float headerY);
    virtual void SetLabelsXY();
    virtual void MenuPosition();
    virtual int MenuGetCentredX();
    virtual int Manage();
    virtual int ManageCore();
    virtual int ManageTransitions();
    virtual int Draw();
    virtual void SetAlphas(float a);
    virtual void SetWordWrap(int width);
    virtual void DoDrawHighlight(float alpha);
    virtual int Close(int result);
    virtual void Finalise();
    virtual void Kill();

protected:
    // Height of the panel without a background image; kinds with buttons add theirs.
    virtual void CalcHeight() {}
    float CaptionHeight() const;
    float CaptionWidth() const;
    void PlaySound(const std::shared_ptr<TGameSound>& sound);
    void SetLabelRounding();
    void DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py, float scale,
                     float angle, const std::shared_ptr<TShadow>& shadow, float alpha) const;
    // The menu the dialog kinds create: the game's button sounds, a shadow of (3, 3, 0.4).
    std::shared_ptr<TMenu> CreateDialogMenu(int gap) const;

private:
    void Register();
    void Unregister();
};

// Names of the hover and click sounds of the dialogs' menus (files in the sound folder).
extern std::string DialogMenuSoundMO;
extern std::string DialogMenuSoundClick;
