/*
 * Implements modal dialog panels: a background image or coloured rectangle, a caption, optional
 * headers and pictures, and a menu of buttons, laid out from the panel's size. Start lays out,
 * takes over Escape and registers the dialog in a global list whose newest active entry is
 * Current. Each frame Manage advances slide and fade transitions, gives the menu the slide offset
 * and returns CloseResult. Close starts the out-transition or finishes at once, and Finalise
 * restores Escape, publishes the result and unregisters. Draw dims the screen and draws every part
 * shifted by the slide offset.
 */
#include "toolkit/dialog.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "toolkit/animation.h"
#include "toolkit/button.h"
#include "toolkit/channel_array.h"
#include "toolkit/color.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/game_image.h"
#include "toolkit/game_sound.h"
#include "toolkit/globals.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/random.h"
#include "toolkit/sprite.h"

#include <algorithm>

// Hover and click sound names given to each menu built by CreateDialogMenu.
std::string DialogMenuSoundMO = "buttonMO";
std::string DialogMenuSoundClick = "buttonclick";

namespace {
// Open dialogs, oldest first. Entries are removed by Finalise, Kill and the destructor.
// Screens that hold dialogs are globals too and may be destroyed after the list at process exit;
// the flag (trivially destructible, so still readable then) tells them the list is gone.
bool OpenDialogsGone = false;
struct DialogRegistry {
    std::vector<TDialog*> dialogs;
    ~DialogRegistry() { OpenDialogsGone = true; }
};

// Returns null once the registry is destroyed, so late callers skip the list instead of touching a
// dead vector.
std::vector<TDialog*>* OpenDialogs() {
    static DialogRegistry registry;
    return OpenDialogsGone ? nullptr : &registry.dialogs;
}

int RandomSlideDirection() {
    // Directions 1 to 4, the four cases CalcOffset handles.
    return Rand(1, 4);
}
} // namespace

TDialog::~TDialog() {
    // Unregistering here keeps the list free of dangling pointers when a dialog is destroyed while
    // open.
    Unregister();
}

void TDialog::Register() {
    // Removing first means a second Register leaves one entry and moves it to the newest position.
    Unregister();
    if (auto* dialogs = OpenDialogs()) {
        dialogs->push_back(this);
    }
}

void TDialog::Unregister() {
    if (auto* dialogs = OpenDialogs()) {
        dialogs->erase(std::remove(dialogs->begin(), dialogs->end(), this), dialogs->end());
    }
}

TDialog* TDialog::Current() {
    auto* dialogs = OpenDialogs();
    if (!dialogs) {
        return nullptr;
    }
    // Newest first: the most recently registered active dialog is the current one.
    for (auto it = dialogs->rbegin(); it != dialogs->rend(); ++it) {
        if ((*it)->Active) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<TButton>> TDialog::Buttons() const {
    return Menu ? Menu->Buttons() : std::vector<std::shared_ptr<TButton>>{};
}

// ---- set-up ----

void TDialog::Init(const std::string& text, std::shared_ptr<TGameImage> background, int width,
                   int height, int newX, int newY) {
    Caption = TLabel::CreateSpecial(text, 0, 0, 1, 0, 0);
    Background = std::move(background);
    if (Background && Background->image) {
        // The handle is moved to the top-left so the background draws at x, y.
        Background->image->SetHandle(0, 0);
    }
    w = width;
    h = height;
    x = newX;
    y = newY;
    DialogColor = TColor::Create(150, 150, 150);
    // A width of 0 lets CalcSize size the panel from the caption.
    FixedWidth = width != 0 ? 1 : 0;
}

std::shared_ptr<TMenu> TDialog::CreateDialogMenu(int gap) const {
    auto menu = TMenu::Create(DialogMenuSoundMO, DialogMenuSoundClick, 0, 0, gap);
    menu->SetShadow(1, 3, 3, 0.4f);
    return menu;
}

void TDialog::SetupCaption(std::shared_ptr<platform::ImageFont> trueTypeFont,
                           std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                           std::shared_ptr<TBitmapFont> bitmapFont) {
    Caption->Init(std::move(trueTypeFont), std::move(color), std::move(shadow), 0,
                  std::move(bitmapFont), nullptr, "");
    // Layout depends on the caption's font, so it is recomputed after the fonts are set.
    CalcAll();
    MenuPosition();
}

void TDialog::SetupTextHeader(const std::string& text,
                              std::shared_ptr<platform::ImageFont> trueTypeFont,
                              std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                              std::shared_ptr<TBitmapFont> bitmapFont, float headerX, float headerY,
                              int centreVertically) {
    TextHeader = TLabel::CreateSpecial(text, headerX, headerY, 1, 0, centreVertically);
    TextHeader->Init(std::move(trueTypeFont), std::move(color), std::move(shadow), 0,
                     std::move(bitmapFont), nullptr, "");
}

void TDialog::HeaderLoad(const std::string& imageName, float headerX, float headerY) {
    Header = TSprite::Create(TGameImage::Create(GameServices().ImagePath + imageName + Ext, -1, 1),
                             headerX, headerY);
}

void TDialog::SetWordWrap(int width) {
    if (!Caption) {
        return;
    }
    Caption->WordWrap = width;
    // Wrap positions are recomputed as soon as the width changes.
    Caption->PreCalcWordWrap();
}

void TDialog::SetSlide(int kind, int sine) {
    // Kind 5 means random: a direction is drawn now and again at each Start.
    SlideRandom = kind == 5 ? 1 : 0;
    Slide = kind == 5 ? RandomSlideDirection() : kind;
    SlideSine = sine;
    SetLabelRounding();
}

void TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int slideSine) {
    SetSlide(slide, slideSine);
    // The in-transition starts at once, and a non-positive duration leaves no transition.
    if (inMs > 0) {
        TransitionIn = TAnimation::Create(inMs, 0, 0, 0, 0);
        TransitionIn->Start();
        Transitioning = 1;
        PlaySound(SlideInSound);
    }
    if (outMs > 0) {
        TransitionOut = TAnimation::Create(outMs, 0, 0, 0, 0);
    }
    DimBackground = dim;
    FadeDialog = fade;
}

// ---- layout ----

float TDialog::CaptionWidth() const {
    return Caption ? Caption->CalcWidth() : 0;
}

float TDialog::CaptionHeight() const {
    return Caption ? Caption->CalcHeight() : 0;
}

void TDialog::CalcAll() {
    CalcSize();
    SetLabelsXY();
}

void TDialog::CalcSize() {
    if (Caption) {
        Caption->CalcSize();
    }
    const float captionW = CaptionWidth();
    // Size comes from the background when there is one; otherwise a fixed width stays, or the
    // width is the caption plus a border each side, e.g. caption 200 and Border 10 give 220.
    if (Background) {
        w = Background->w;
        h = Background->h;
    } else if (!FixedWidth) {
        w = static_cast<int>(captionW) + 2 * Border;
    }
    // A panel of fixed width (given, or the background's) wraps a caption that would not fit.
    if ((FixedWidth || Background) && Caption && Caption->WordWrap == 0) {
        if (WordWrapWidth > 0 && captionW > static_cast<float>(WordWrapWidth)) {
            SetWordWrap(WordWrapWidth);
        } else if (captionW > static_cast<float>(w - 2 * Border)) {
            SetWordWrap(w - 2 * Border);
        }
    }
    if (!Background) {
        // Height is computed only without a background, which fixes both sides.
        CalcHeight();
    }
    // Centring runs last, once w and h are final.
    CalcXY();
}

void TDialog::CalcXY() {
    if (Centre) {
        x = (ScreenWidth - w) / 2;
        y = (ScreenHeight - h) / 2;
    }
}

float TDialog::CaptionGetCentredX() {
    return static_cast<float>(x) + static_cast<float>(w) / 2;
}

void TDialog::SetLabelsXY() {
    if (!Caption) {
        return;
    }
    // Non-zero CaptionOX or CaptionOY place the caption from the panel's corner, so zero can't be
    // chosen as an offset. Otherwise it is centred horizontally, and vertically when wrapped or
    // CaptionCentreVert is set, else one border below the top.
    Caption->X = CaptionOX != 0 ? static_cast<float>(x + CaptionOX) : CaptionGetCentredX();
    if (CaptionOY != 0) {
        Caption->Y = static_cast<float>(y + CaptionOY);
    } else if (Caption->WordWrap > 0 || CaptionCentreVert) {
        Caption->Y = static_cast<float>(y) + static_cast<float>(h) / 2 - CaptionHeight() / 2;
    } else {
        Caption->Y = static_cast<float>(y + Border);
    }
    Caption->X += static_cast<float>(CaptionOffsetX);
    Caption->Y += static_cast<float>(CaptionOffsetY);
}

int TDialog::MenuGetCentredX() {
    if (!Menu) {
        return x;
    }
    // E.g. x 100, w 400 and a menu 200 wide give 200.
    return x + (w - Menu->CalcWidth()) / 2;
}

void TDialog::MenuPosition() {
    if (!Menu || Menu->List.empty()) {
        return;
    }
    const int menuH = Menu->CalcHeight();
    Menu->SetX(static_cast<float>(MenuOX != 0 ? x + MenuOX : MenuGetCentredX()));
    // By default the menu sits on the bottom border: y + h - Border - menu height.
    Menu->SetY(static_cast<float>(MenuOY != 0 ? y + MenuOY : y + h - Border - menuH));
    // The slide offset, without managing the buttons (which would consume a pending press).
    for (auto& button : Menu->List) {
        button->offx = OffsetX;
        button->offy = OffsetY;
    }
}

// ---- running ----

void TDialog::Start() {
    if (Active) {
        // Already open (the factories start their dialogs): only the layout is refreshed, so the
        // remembered Escape handling is not overwritten.
        CalcAll();
        MenuPosition();
        return;
    }
    // Layout runs before CalcOffset, which needs the final x, y, w and h; MenuPosition runs again
    // afterwards to give the buttons the new offset.
    CalcAll();
    MenuPosition();
    // The previous Escape setting is kept for Finalise or Kill to restore when ReenableEscapeKey
    // is set.
    OldIgnoreEscapeKey = GameServices().IgnoreEscapeKey;
    GameServices().IgnoreEscapeKey = 1; // the dialog owns Escape while it is open
    Active = 1;
    CloseResult = 0;
    CloseResultTemp = 0;
    if (SlideRandom) {
        Slide = RandomSlideDirection();
    }
    CalcOffset();
    MenuPosition();
    Register();
}

void TDialog::PlaySound(const std::shared_ptr<TGameSound>& sound) {
    PlayWidgetSound(sound, SoundChannel);
}

void TDialog::CalcOffset() {
    OffsetX = OffsetY = 0;
    // No slide or no running transition leaves the offset at zero.
    if (Slide <= 0 || Transitioning == 0) {
        return;
    }
    float r = 0;
    if (Transitioning == 1 && TransitionIn) {
        // r is the fraction of the off-screen distance applied; SlideSine picks the animation's
        // sine ratios instead of the linear ones.
        r = SlideSine ? 1 - TransitionIn->GetRatioInvSine() : TransitionIn->GetRatio();
    } else if (Transitioning == 2 && TransitionOut) {
        r = SlideSine ? 1 - TransitionOut->GetRatioSine() : TransitionOut->GetRatioInv();
    }
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    const auto extra = static_cast<float>(SlideExtra);
    // Direction 1 moves up, 2 right, 3 down and 4 left, each far enough to clear the screen by
    // SlideExtra; e.g. direction 2, ScreenWidth 800, x 300, SlideExtra 0 and r 0.5 give OffsetX
    // 250.
    switch (Slide) {
    case 1:
        OffsetY = r * (-fy - fh - extra);
        break;
    case 2:
        OffsetX = r * (static_cast<float>(ScreenWidth) + extra - fx);
        break;
    case 3:
        OffsetY = r * (static_cast<float>(ScreenHeight) + extra - fy);
        break;
    case 4:
        OffsetX = r * (-fx - fw - extra);
        break;
    default:
        break;
    }
}

void TDialog::SetLabelRounding() {
    // A label moving along one axis is drawn unrounded on that axis, so that it glides.
    const bool still = Transitioning == 0;
    const bool vertical = Slide == 1 || Slide == 3;
    const bool horizontal = Slide == 2 || Slide == 4;
    for (const auto& label : {Caption, TextHeader}) {
        if (!label || Slide <= 0) {
            continue;
        }
        label->RoundCoords = 0;
        // The axis of motion goes unrounded only while transitioning; the other axis always
        // rounds.
        label->RoundXCoord = vertical ? 1 : (still ? 1 : 0);
        label->RoundYCoord = horizontal ? 1 : (still ? 1 : 0);
    }
}

int TDialog::ManageTransitions() {
    if (Transitioning == 1 && TransitionIn) {
        TransitionIn->Manage();
        // When the in-transition ends, the fade completes, the activate sound plays and input is
        // flushed, so a key or click made during the slide doesn't reach the menu.
        if (!TransitionIn->Active) {
            Transitioning = 0;
            if (FadeDialog) {
                SetAlphas(1);
            }
            PlaySound(ActivateSound);
            FlushKeysAndMouse();
        }
    } else if (Transitioning == 2 && TransitionOut) {
        TransitionOut->Manage();
        if (!TransitionOut->Active) {
            if (FadeDialog) {
                SetAlphas(0);
            }
            Transitioning = 0;
            FlushKeysAndMouse();
            // Finalise publishes CloseResultTemp, so Manage returns the close result on this same
            // frame.
            Finalise();
            if (FadeChannel && FadeChannel->Channel) {
                FadeChannel->Channel->SetVolume(0);
            }
            OffsetX = OffsetY = 0;
            return 1;
        }
        if (FadeChannel && FadeChannel->Channel) {
            // FadeChannel's volume follows the out-transition's ratio, scaled by SoundVolume as a
            // percentage.
            FadeChannel->Channel->SetVolume(TransitionOut->GetRatio() *
                                            static_cast<float>(GameServices().SoundVolume) /
                                            100.0f);
        }
    }
    // Rounding and offset are refreshed on every frame in which the dialog did not just close.
    SetLabelRounding();
    CalcOffset();
    return 0;
}

int TDialog::ManageCore() {
    if (!Active) {
        return 0;
    }
    if (ManageTransitions()) {
        return 1;
    }
    if (!Menu) {
        return 1;
    }
    // While disabled or closing, buttons only update fixed glow and can't be clicked; during the
    // in-transition the menu isn't managed at all.
    if (Disabled || Transitioning == 2) {
        Menu->ManageFixedGlowOnly();
    } else if (Transitioning == 0) {
        Menu->Manage(OffsetX, OffsetY);
    }
    return 1;
}

int TDialog::Manage() {
    ManageCore();
    // CloseResult stays 0 until Finalise sets it.
    return CloseResult;
}

int TDialog::Close(int result) {
    if (!Active) {
        return CloseResult;
    }
    if (Transitioning == 2) {
        return 0; // already closing; the first result stands
    }
    // Held in CloseResultTemp until the dialog finishes, so Manage reports it only once closed.
    CloseResultTemp = result;
    if (!TransitionOut) {
        Finalise();
        return result;
    }
    TransitionOut->Start();
    Transitioning = 2;
    PlaySound(SlideOutSound);
    CalcOffset();
    return 0;
}

void TDialog::Finalise() {
    Active = 0;
    // Escape is handed back only when ReenableEscapeKey is set.
    if (ReenableEscapeKey) {
        GameServices().IgnoreEscapeKey = OldIgnoreEscapeKey;
    }
    CloseResult = CloseResultTemp;
    Unregister();
}

void TDialog::Kill() {
    if (Active) {
        // Killed while open: give Escape back as a close would.
        Active = 0;
        if (ReenableEscapeKey) {
            GameServices().IgnoreEscapeKey = OldIgnoreEscapeKey;
        }
    }
    Unregister();
    // Caption and menu are killed before the references are dropped so their own resources are
    // released.
    if (Caption) {
        Caption->Kill();
    }
    if (Menu) {
        Menu->Kill();
    }
    Caption.reset();
    Menu.reset();
    Background.reset();
    Shadow.reset();
    DialogColor.reset();
    Header.reset();
    TextHeader.reset();
    Picture.reset();
    Picture2.reset();
    PictureShadow.reset();
    Picture2Shadow.reset();
    TransitionIn.reset();
    TransitionOut.reset();
    FadeChannel.reset();
    ActivateSound.reset();
    SlideInSound.reset();
    SlideOutSound.reset();
}

// ---- drawing ----

void TDialog::SetAlphas(float a) {
    Alpha = a;
    for (const auto& label : {Caption, TextHeader}) {
        if (label) {
            label->Alpha = a;
        }
    }
    if (Header) {
        Header->Alpha = a;
    }
    if (Menu) {
        Menu->SetAlpha(a);
    }
}

void TDialog::DoDrawHighlight(float alpha) {
    if (DrawHighlight != 1) {
        return;
    }
    const float left = static_cast<float>(x) + OffsetX;
    const float top = static_cast<float>(y) + OffsetY;
    platform::SetColor(255, 255, 255);
    // A half-alpha white line along the top and left edges.
    platform::SetAlpha(alpha / 2);
    platform::DrawLine(left, top, left + static_cast<float>(w - 1), top);
    platform::DrawLine(left, top, left, top + static_cast<float>(h - 1));
    platform::SetAlpha(1);
}

void TDialog::DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py, float scale,
                          float angle, const std::shared_ptr<TShadow>& shadow, float alpha) const {
    if (!picture || !picture->image) {
        return;
    }
    const float drawX = static_cast<float>(px) + OffsetX;
    const float drawY = static_cast<float>(py) + OffsetY;
    // Scale and rotation are global renderer state, so both are reset after drawing.
    platform::SetScale(scale, scale);
    platform::SetRotation(angle);
    if (shadow) {
        platform::SetColor(0, 0, 0);
        // Shadow alpha is multiplied by the dialog alpha so it fades with it.
        platform::SetAlpha(shadow->Alpha * alpha);
        platform::DrawImage(*picture->image, drawX + shadow->X, drawY + shadow->Y, 0);
        platform::SetColor(255, 255, 255);
    }
    platform::SetAlpha(alpha);
    platform::DrawImage(*picture->image, drawX, drawY, 0);
    platform::SetRotation(0);
    platform::SetScale(1, 1);
}

int TDialog::Draw() {
    if (!Active) {
        return 0;
    }
    float alpha = 1;
    float dim = DimBackground;
    if (Transitioning == 1 && TransitionIn) {
        const float ratio = TransitionIn->GetRatioInv();
        // Alpha follows the transition only when FadeDialog is set, while dimming always follows
        // it.
        alpha = FadeDialog ? ratio : 1;
        dim = ratio * DimBackground;
    } else if (Transitioning == 2 && TransitionOut) {
        const float ratio = TransitionOut->GetRatio();
        alpha = FadeDialog ? ratio : 1;
        dim = ratio * DimBackground;
    }
    platform::SetBlend(platform::Blend::Alpha);
    if (dim > 0) {
        DimScreen(dim);
    }
    platform::SetAlpha(alpha);
    if (alpha != 1) {
        // Child alphas follow too; the end of the in-transition sets them back to 1 through
        // SetAlphas.
        SetAlphas(alpha);
    }
    const float left = static_cast<float>(x) + OffsetX;
    const float top = static_cast<float>(y) + OffsetY;
    if (Background && Background->image) {
        DrawImageShadowed(*Background->image, left, top, Shadow);
    } else {
        if (DialogColor) {
            DialogColor->ApplyNoAlpha();
        }
        DrawRectShadowed(left, top, static_cast<float>(w), static_cast<float>(h), Shadow);
        // Restore resets alpha to 1, so the transition alpha is reapplied.
        TColor::Restore();
        platform::SetAlpha(alpha);
    }
    DoDrawHighlight(alpha);
    platform::SetAlpha(alpha);
    if (Header) {
        const float hx = Header->x, hy = Header->y;
        // Shifted for this draw only, with its position restored afterwards.
        Header->x += OffsetX;
        Header->y += OffsetY;
        Header->Draw();
        Header->x = hx;
        Header->y = hy;
    }
    if (TextHeader) {
        TextHeader->Draw(OffsetX, OffsetY, 1);
    }
    if (Caption) {
        Caption->Draw(OffsetX, OffsetY, 1);
    }
    if (Menu && MenuShow) {
        Menu->Draw(OffsetX, OffsetY);
    }
    // Pictures are drawn last, on top of the panel and menu.
    DrawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow, alpha);
    DrawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow,
                alpha);
    platform::SetAlpha(1);
    return 1;
}
