/*
 * Implements TButton's loading, per-frame input handling, sounds and drawing. Load resolves image
 * files case-blindly under the menu or image folder, sets images and sounds, then Init resets the
 * click state. Each frame, Manage or ManageNoSound checks whether the button is live and under the
 * pointer. It plays the hover sound on entry, turns a mouse press, a repeat tick, or Enter/Space
 * on an OK button into Click, and counts down the pressed-image timer. Draw shifts and scales the
 * sprite for the frame, picks the pressed, hover, disabled or normal image with a matching caption
 * style, then restores every field it changed.
 */
#include "toolkit/button.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "toolkit/channel_array.h"
#include "toolkit/color.h"
#include "toolkit/game_image.h"
#include "toolkit/game_sound.h"
#include "toolkit/globals.h"
#include "toolkit/label.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/repeat.h"

#include <algorithm>
#include <filesystem>

// The pool is passed no entry, so it picks its own channel; when the pool has none free the sound
// is dropped and ownChannel is left untouched.
void PlayWidgetSound(const std::shared_ptr<TGameSound>& sound, ChannelPtr& ownChannel) {
    if (!sound) {
        return;
    }
    if (GameServices().Channels) {
        GameServices().Channels->PlayGameSound(sound, nullptr, 1.0f, 0);
        return;
    }
    if (!ownChannel) {
        // Allocated lazily on the first playback without a pool and kept for later sounds; Kill
        // stops and releases it.
        ownChannel = platform::AllocChannel();
    }
    sound->PlayInChannel(ownChannel, 0);
}

namespace {
// An empty name leaves the sound null, so PlayWidgetSound skips it; otherwise the name is relative
// to SoundPath with ".wav" appended, e.g. "click" becomes SoundPath + "click.wav".
std::shared_ptr<TGameSound> LoadWidgetSound(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    return TGameSound::Create(GameServices().SoundPath + name + ".wav", 0);
}

// Caption looks, in the order of the drawing choices.
enum CaptionStyle { CaptionPressed, CaptionMouseOver, CaptionDisabled, CaptionNormal };
} // namespace

std::shared_ptr<TButton> TButton::CreateSpecial(const std::string& image,
                                                const std::string& imageMO,
                                                const std::string& soundMO,
                                                const std::string& soundClick) {
    auto button = std::make_shared<TButton>();
    // Passes cell width and height 0 and a frame count of 1; Load also runs Init, so the returned
    // button can be managed and drawn at once.
    button->Load(image, imageMO, soundMO, soundClick, 0, 0, 1);
    return button;
}

// ---- loading and set-up ----

std::string TButton::GetPath() const {
    // UseMenuPath must be exactly 1 to use MenuPath; any other value falls back to ImagePath.
    return UseMenuPath == 1 ? GameServices().MenuPath : GameServices().ImagePath;
}

namespace {
// Returns folder + file when that exact path is a regular file. Otherwise it scans the folder (the
// current directory when folder is empty) for an entry whose UpperName equals that of file, and
// returns folder + that entry's real name. Returns an empty string when nothing matches or the
// folder can't be read; the error_code overloads keep filesystem failures from throwing. Folder is
// concatenated as is, so it must end with a separator.
std::string FindFileCaseBlind(const std::string& folder, const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder + file, ec)) {
        return folder + file;
    }
    const std::string wanted = UpperName(file);
    // The loop stops at the first iteration error as well as at the end.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        // The name compare comes first, so is_regular_file is only queried for matches; when
        // several entries match, the first one the iterator yields wins.
        if (UpperName(candidate) == wanted && it->is_regular_file(ec)) {
            return folder + candidate;
        }
    }
    return {};
}
} // namespace

std::string TButton::ImageFile(const std::string& imageName) const {
    const std::string found = FindFileCaseBlind(GetPath(), imageName + ".png");
    // A missing file keeps its plain name, so that the loader reports it.
    return found.empty() ? GetPath() + imageName + ".png" : found;
}

// True only when an exact or case-blind match exists; ImageFile can't tell this, since it returns
// a path either way.
bool TButton::ImageFileExists(const std::string& imageName) const {
    return !FindFileCaseBlind(GetPath(), imageName + ".png").empty();
}

void TButton::Load(const std::string& imageName, const std::string& imageMO,
                   const std::string& soundMO, const std::string& soundClick, int cellW, int cellH,
                   int frames) {
    // Init runs last, after the images are set, and clears click state, so a reloaded button
    // starts unclicked and unhovered.
    SetName(imageName);
    GivenName = imageName;
    LoadImages(imageName, imageMO, cellW, cellH, frames);
    // An empty sound name leaves that sound null, so its playback is skipped.
    SoundMouseOver = LoadWidgetSound(soundMO);
    SoundClick = LoadWidgetSound(soundClick);
    Init();
}

void TButton::LoadImages(const std::string& imageName, const std::string& imageMO, int cellW,
                         int cellH, int frames) {
    SetImage(TGameImage::CreateAuto(ImageFile(imageName), cellW, cellH, 0, frames, -1, 0));
    // Cleared first, so reloading without a hover image drops the previous one instead of keeping
    // it.
    ImageMouseOver.reset();
    if (!imageMO.empty()) {
        ImageMouseOver = TGameImage::CreateAuto(ImageFile(imageMO), cellW, cellH, 0, frames, -1, 0);
    }
}

void TButton::LoadDisabled(const std::string& imageName) {
    // DrawChosenImage draws the disabled image at frame 0 only.
    ImageDisabled = TGameImage::Create(ImageFile(imageName), -1, 0);
}

void TButton::LoadMouseClick(const std::string& imageName, int durationMs) {
    ImageMouseClick = TGameImage::Create(ImageFile(imageName), -1, 0);
    // Converted by CalcAnimLength into the units MouseClickCounter counts down in, since
    // ManageCore subtracts Delta from it each frame.
    MouseClickDuration = GameServices().CalcAnimLength(durationMs);
}

int TButton::Init() {
    // Clearing the click state also zeroes Glow and MouseOver, so a reused button shows no
    // leftover hover or press.
    GetSize();
    ClearClick();
    return 0;
}

void TButton::SetupCaption(const std::string& text,
                           std::shared_ptr<platform::ImageFont> trueTypeFont,
                           std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                           std::shared_ptr<TBitmapFont> bitmapFont,
                           std::shared_ptr<TColor> inverseColor) {
    // The caption is centred on x + w2, y + h2 as they are now, so call this after the button is
    // sized and placed; MoveTo and MoveBy then carry it along.
    Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0, 1);
    Caption->Init(std::move(trueTypeFont), std::move(color), std::move(shadow), 0,
                  std::move(bitmapFont), std::move(inverseColor), "");
}

void TButton::SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX,
                               float offsetY) {
    CaptionDownColor = std::move(color);
    CaptionDownScale = scale;
    CaptionDownOffsetX = offsetX;
    CaptionDownOffsetY = offsetY;
}

void TButton::SetupScaleOnMO(float max, float upSpeed, float downSpeed) {
    // Grow-on-hover is active only when max exceeds 1; the speeds are per unit of Delta, added
    // while hovered and removed otherwise, with ScaleOnMO clamped to the range 1 to max.
    ScaleOnMOMax = max;
    ScaleOnMOUpSpeed = upSpeed;
    ScaleOnMODownSpeed = downSpeed;
}

void TButton::SetupMouseRepeat(int initialDelayMs, int repeatDelayMs) {
    // Once set, ManageCore asks the repeat object for a click source before the plain mouse hit,
    // so a held button clicks again.
    MouseRepeat = TMouseRepeat::Create(initialDelayMs, repeatDelayMs);
}

void TButton::SetFixedGlowOnMO(float max, float speed, int useMOImage) {
    // This makes ManageCore keep managing glow even while the button isn't live, and
    // FixedGlowOnMOActivate restarts the glow whenever the pointer hovers; useMOImage lets a
    // showing glow select the hover image.
    FixedGlowOnMO = 1;
    GlowMax = max;
    GlowSpeed = speed;
    FixedGlowOnMOUseMO = useMOImage;
}

void TButton::SetAutoGlow(float min, float max, float speed, int onMouseOver) {
    SetGlow(3, max, speed, min, max);
    // onMouseOver lets the hover branch of DrawChosenImage draw glow over the hover image.
    AutoGlowOnMO = onMouseOver;
}

// ---- position ----

void TButton::MoveTo(float newX, float newY) {
    // Routed through MoveBy so the caption keeps its offset from the button.
    MoveBy(newX - x, newY - y);
}

void TButton::MoveBy(float byX, float byY) {
    x += byX;
    y += byY;
    if (Caption) {
        Caption->X += byX;
        Caption->Y += byY;
    }
}

int TButton::CentreX(float newY) {
    // Integer division, so an odd difference rounds down, e.g. ScreenWidth 800 and w 101 give x
    // 349.
    MoveTo(static_cast<float>((ScreenWidth - w) / 2), newY);
    return 0;
}

// ---- per frame ----

bool TButton::Live() const {
    // ClickDisabled defaults to 1, so a disabled button is still managed and clickable until it is
    // cleared; an inactive button never is.
    return Active == 1 && (Disabled == 0 || ClickDisabled == 1);
}

bool TButton::PointerOver() const {
    if (!GameServices().Mouse) {
        return false;
    }
    const float left = x + offx;
    const float top = y + offy;
    const auto px = static_cast<float>(GameServices().Mouse->x);
    const auto py = static_cast<float>(GameServices().Mouse->y);
    // Half-open on the right and bottom: with left 10 and w 20, pointer x 29 is inside and 30 is
    // not.
    const bool inside = left <= px && px < left + static_cast<float>(w) && top <= py &&
                        py < top + static_cast<float>(h);
    // A user function returning non-zero vetoes the hover even with the pointer inside.
    return inside && !(MouseOverUserFunction && MouseOverUserFunction() != 0);
}

void TButton::Manage() {
    ManageCore();
}

void TButton::ManageNoSound() {
    // The previous NoSound is restored afterwards, so a button silenced on its own stays silenced.
    const int saved = NoSound;
    NoSound = 1;
    ManageCore();
    NoSound = saved;
}

void TButton::ManageCore() {
    bool over = false;
    // A non-live button loses hover and click every frame but may still run a fixed glow.
    if (!Live()) {
        MouseOver = 0;
        Clicked = 0;
        if (FixedGlowOnMO == 1) {
            ManageGlow();
        }
    } else {
        // Animation and glow advance only while live.
        ManageAnim();
        if (GlowMode > 0) {
            ManageGlow();
        }
        over = PointerOver();
        bool clickedByMouse = false;
        if (over) {
            // While the pressed image shows, hover isn't re-entered, so the hover sound can't play
            // over the click.
            if (MouseClickCounter <= 0) {
                // Plays only on the frame the pointer enters, when MouseOver was still 0.
                if (MouseOver == 0 && !NoSound) {
                    PlayMouseOver();
                }
                MouseOver = 1;
            }
            FixedGlowOnMOActivate();
            // The repeat object is asked first, and a plain mouse hit counts as source 1 only when
            // it gave nothing; source 2 selects the second click sound. Mouse is non-null here
            // because PointerOver returned true.
            int source = MouseRepeat ? MouseRepeat->GetButton() : 0;
            if (source == 0 && GameServices().Mouse->GetMh(1) != 0) {
                source = 1;
            }
            if (source != 0) {
                clickedByMouse = true;
                // A refused click (pressed image still showing and ClickWhenDown off) leaves
                // Clicked at 0.
                if (!Click(source == 2 ? 1 : 0)) {
                    Clicked = 0;
                }
            } else {
                Clicked = 0;
            }
            if (ScaleOnMOMax > 1) {
                // E.g. ScaleOnMO 1.0, up speed 0.03 and Delta 2 give 1.06, never above
                // ScaleOnMOMax.
                ScaleOnMO = std::min(ScaleOnMO + ScaleOnMOUpSpeed * Delta, ScaleOnMOMax);
            }
        } else {
            MouseOver = 0;
            Clicked = 0;
        }
        // Enter (and Space) click an OK button wherever the pointer is, also while it hovers
        // over the button itself.
        const bool keyHit =
            OKButton == 1 && !clickedByMouse &&
            (GameKeyHit(VK::Enter) != 0 || (OKButtonUseSpace == 1 && GameKeyHit(VK::Space) != 0));
        // clickedByMouse keeps the key from clicking a second time in a frame the mouse already
        // clicked.
        if (keyHit) {
            SimulateClick();
        }
    }
    if (!over) {
        // Shrinking back runs whenever the pointer isn't over, non-live buttons included.
        ManageScaleOnMO();
    }
    // StayDown freezes the counter, so the pressed image stays until ClearClick; e.g. counter 5
    // with Delta 2 goes 3, 1, 0.
    if (MouseClickCounter > 0 && StayDown == 0) {
        MouseClickCounter = std::max(0.0f, MouseClickCounter - Delta);
    }
}

void TButton::ManageScaleOnMO() {
    if (ScaleOnMO > 1) {
        ScaleOnMO = std::max(1.0f, ScaleOnMO - ScaleOnMODownSpeed * Delta);
    }
}

void TButton::FixedGlowOnMOActivate() {
    if (FixedGlowOnMO == 1 && MouseClickCounter <= 0) {
        SetGlow(2, GlowMax, GlowSpeed, 0, GlowMax);
    }
}

int TButton::Click(int second) {
    // While the pressed image shows, further clicks are refused unless ClickWhenDown is set.
    if (MouseClickCounter > 0 && ClickWhenDown == 0) {
        return 0;
    }
    // The sound plays only when the previous frame didn't already count a click, so repeat clicks
    // on consecutive frames sound once.
    if (Clicked == 0 && NoSound == 0) {
        if (second && SoundClick2) {
            PlayClick2();
        } else {
            PlayClick();
        }
    }
    Clicked = 1;
    // Without a pressed image the counter is never set, so clicks are never refused for being
    // down.
    if (ImageMouseClick) {
        MouseClickCounter = MouseClickDuration;
    }
    return 1;
}

void TButton::SimulateClick() {
    FixedGlowOnMOActivate();
    if (Click(0)) {
        // MouseOver is set so the hover image shows, though the pointer may be elsewhere.
        MouseOver = 1;
    }
}

void TButton::ClearClick() {
    Clicked = 0;
    MouseClickCounter = 0;
    MouseOver = 0;
    Glow = 0;
}

// ---- sounds ----

void TButton::PlayMouseOver() {
    PlayWidgetSound(SoundMouseOver, ChannelMouseOver);
}
void TButton::PlayClick() {
    PlayWidgetSound(SoundClick, ChannelClick);
}
void TButton::PlayClick2() {
    PlayWidgetSound(SoundClick2, ChannelClick);
}

// ---- drawing ----

void TButton::DrawImageFrame(const std::shared_ptr<TGameImage>& drawn, int drawnFrame, bool glow) {
    // Draws through DoDraw with AlternativeImage swapped in. A non-negative frame is pinned by
    // zeroing AnimCounter, while -1 keeps the running animation frame. Both fields are restored
    // afterwards, so pinning doesn't disturb the animation.
    if (!drawn) {
        return;
    }
    // Draw exactly this image and frame through the sprite's own drawing (shadow included).
    const float savedCounter = AnimCounter;
    const int savedFrame = ImageFrame;
    if (drawnFrame >= 0) {
        AnimCounter = 0;
        ImageFrame = drawnFrame;
    }
    AlternativeImage = drawn;
    DoDraw();
    // Reset at once so later sprite draws use image again.
    AlternativeImage.reset();
    if (glow) {
        DrawLight(Glow, 1, 1, 1, drawn);
    }
    AnimCounter = savedCounter;
    ImageFrame = savedFrame;
}

void TButton::DrawChosenImage() {
    // Precedence: the pressed image while its counter runs, then hover (or a showing glow with
    // FixedGlowOnMOUseMO), then the disabled image, then the normal image. A disabled button
    // without a disabled image still gets the disabled caption style.
    const bool glowShowing = GlowShowing();
    if (MouseClickCounter > 0 && ImageMouseClick) {
        DrawImageFrame(ImageMouseClick, 0, GlowMode >= 1 && Glow > 0);
        DrawCaptionStyled(CaptionPressed);
    } else if ((MouseOver && ImageMouseOver) || (FixedGlowOnMOUseMO && glowShowing)) {
        // When only the glow selects this branch and there is no hover image, the normal image is
        // drawn.
        const auto& drawn = ImageMouseOver ? ImageMouseOver : image;
        const bool glow = glowShowing && (FixedGlowOnMO || AutoGlowOnMO) && UseGlowOnMO == 1;
        DrawImageFrame(drawn, -1, glow);
        DrawCaptionStyled(CaptionMouseOver);
    } else if (Disabled && ImageDisabled) {
        DrawImageFrame(ImageDisabled, 0, false);
        DrawCaptionStyled(CaptionDisabled);
    } else {
        DrawImageFrame(image, -1, glowShowing);
        DrawCaptionStyled(Disabled ? CaptionDisabled : CaptionNormal);
    }
}

int TButton::Draw() {
    // AlwaysDraw lets an inactive button still draw.
    if (!Active && !AlwaysDraw) {
        return 0;
    }
    platform::SetBlend(platform::Blend::Alpha);
    const float savedX = x, savedY = y;
    const float savedScaleX = ScaleX, savedScaleY = ScaleY;
    // Offset and grow shift change x and y for this draw only and are undone below, so position
    // and hit-testing stay the same.
    x += offx;
    y += offy;
    if (Caption) {
        // OldRoundedCoords captures the caption's rounding so the caption draws can change and
        // then restore it.
        OldRoundedCoords = Caption->RoundCoords;
        Caption->Alpha = Alpha;
    }
    if (ScaleOnMO > 1 && image) {
        // Shifts by half the growth to keep the image centred, e.g. image width 100 at ScaleOnMO
        // 1.1 moves x by -5.
        x += static_cast<float>(image->w) * (1 - ScaleOnMO) / 2;
        y += static_cast<float>(image->h) * (1 - ScaleOnMO) / 2;
        ScaleX = ScaleY = ScaleOnMO;
    }
    platform::SetScale(ScaleX, ScaleY);
    DrawChosenImage();
    x = savedX;
    y = savedY;
    ScaleX = savedScaleX;
    ScaleY = savedScaleY;
    // Renderer alpha and scale are reset for whatever draws next.
    platform::SetAlpha(1);
    platform::SetScale(1, 1);
    return 1;
}

void TButton::DrawCaptionStyled(int style) {
    if (!Caption) {
        return;
    }
    // Scale and position are saved and restored so a style affects this draw only.
    const float savedScale = Caption->Scale;
    const float savedX = Caption->X, savedY = Caption->Y;
    switch (style) {
    case CaptionPressed: {
        Caption->ApplyCustomColor(CaptionDownColor);
        const bool trueType = !Caption->BitmapFont;
        // A TrueType caption (no bitmap font) also grows with ScaleOnMO, while a bitmap one uses
        // CaptionDownScale alone; offsets scale too, e.g. offset 2 at 1.1 becomes 2.2.
        Caption->Scale = CaptionDownScale * (trueType ? ScaleOnMO : 1.0f);
        Caption->X += CaptionDownOffsetX * ScaleOnMO;
        Caption->Y += CaptionDownOffsetY * ScaleOnMO;
        // A non-unit scale turns rounding off so scaled text isn't snapped to pixels.
        if (Caption->Scale != 1) {
            Caption->RoundCoords = 0;
        }
        break;
    }
    case CaptionMouseOver:
        Caption->ApplyInverse();
        break;
    case CaptionDisabled:
        // Without a disabled colour the caption's own colours apply.
        if (CaptionDisabledColor) {
            Caption->ApplyCustomColor(CaptionDisabledColor);
        } else {
            Caption->Apply();
        }
        break;
    default:
        Caption->Apply();
        break;
    }
    DrawCaption();
    Caption->Scale = savedScale;
    Caption->X = savedX;
    Caption->Y = savedY;
    Caption->RoundCoords = OldRoundedCoords;
}

void TButton::DrawCaption() {
    if (!Caption) {
        return;
    }
    // Renderer scale follows the grow effect, with rounding off while scaled and restored from
    // OldRoundedCoords after the draw.
    if (ScaleOnMO > 1) {
        platform::SetScale(ScaleOnMO, ScaleOnMO);
        Caption->RoundCoords = 0;
    } else {
        platform::SetScale(1, 1);
    }
    // Drawn with the button's offset so it moves with the image.
    Caption->Draw(offx, offy, 0);
    Caption->RoundCoords = OldRoundedCoords;
    platform::SetScale(1, 1);
}

// ---- life ----

void TButton::Precache() {
    for (const auto& img : {image, ImageMouseOver, ImageDisabled, ImageMouseClick}) {
        if (img) {
            img->Precache();
        }
    }
}

int TButton::Kill() {
    // Channels are stopped here only without a pool, the only case in which PlayWidgetSound
    // allocates them.
    if (!GameServices().Channels) {
        for (ChannelPtr* channel : {&ChannelMouseOver, &ChannelClick}) {
            if (*channel) {
                (*channel)->Stop();
                channel->reset();
            }
        }
    }
    Caption.reset();
    MouseRepeat.reset();
    // The base sprite is torn down last, after the button's own members.
    TSprite::Kill();
    return 0;
}
