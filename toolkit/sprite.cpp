/*
 * A TSprite holds an image, a position, a velocity and several per-tick clocks: frame animation,
 * scale, rotation and glow. Setup methods turn millisecond lengths into ticks with CalcAnimLength
 * and load the counters, which the Manage methods advance by Delta. Draw goes through DoDraw,
 * which sets the renderer's scale, rotation, alpha and colour, draws the shadow and then the image
 * at the frame FrameToDraw picks, and resets that state. Glowing sprites get a second,
 * light-blended pass through DrawLight. Coordinates are in the fixed ScreenWidth by ScreenHeight
 * space.
 */
#include "toolkit/sprite.h"

#include "platform/render.h"
#include "toolkit/animation.h"
#include "toolkit/color.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/game_image.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"

#include "toolkit/random.h"

#include <cmath>

namespace {
// Decorative randomness only (start positions of animations and rotations).
float RandomFloat(float low, float high) {
    return Rnd(low, high);
}

float RoundCoord(float value) {
    return std::floor(value + 0.5f);
}
} // namespace

// Built up front so SetGlow mode 3 finds a counter; SetGlow still rebuilds one if it has been
// reset.
TSprite::TSprite() : GlowCounter(std::make_shared<TSineCounter>()) {}

std::shared_ptr<TSprite> TSprite::Create(std::shared_ptr<TGameImage> image, float x, float y) {
    auto sprite = std::make_shared<TSprite>();
    sprite->SetImage(std::move(image));
    sprite->SetPosition(x, y);
    return sprite;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, float x, float y,
                                                 int centre, int flags) {
    auto sprite =
        Create(TGameImage::Create(GameServices().ImagePath + file + ".png", flags, 1), x, y);
    if (centre != 0) {
        // Only the position moves here. Unlike Centre, the image handle is left as it was.
        sprite->SetPosition(static_cast<float>(ScreenWidth / 2),
                            static_cast<float>(ScreenHeight / 2));
    }
    return sprite;
}

// ---- setters and simple state ----

int TSprite::SetImage(std::shared_ptr<TGameImage> newImage) {
    image = std::move(newImage);
    // With a null image, GetSize keeps the previous sizes.
    GetSize();
    return 0;
}

int TSprite::GetSize() {
    if (image) {
        w = image->w;
        h = image->h;
        w2 = image->w2;
        h2 = image->h2;
    }
    return 0;
}

int TSprite::SetName(const std::string& newName) {
    name = UpperName(newName);
    return 0;
}

int TSprite::SetPosition(float newX, float newY) {
    x = newX;
    y = newY;
    return 0;
}

int TSprite::SetShadow(int on, float offX, float offY, float alpha) {
    Shadow = on;
    ShadowX = offX;
    ShadowY = offY;
    ShadowAlpha = alpha;
    return 0;
}

int TSprite::SetScaleXY(float sx, float sy) {
    ScaleX = sx;
    // A zero sy means uniform scale: SetScaleXY(2, 0) gives 2 and 2.
    ScaleY = sy == 0 ? sx : sy;
    return 0;
}

int TSprite::Centre() {
    if (image) {
        image->MidHandle(1);
    }
    SetPosition(static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    return 0;
}

int TSprite::CentreX(float newY) {
    if (image) {
        image->MidHandle(1);
    }
    SetPosition(static_cast<float>(ScreenWidth / 2), newY);
    return 0;
}

int TSprite::ClearRotation() {
    Rotation = 0;
    return 0;
}

int TSprite::ClearScale() {
    ScaleX = 1;
    ScaleY = 1;
    return 0;
}

int TSprite::ClearTransformations() {
    ClearRotation();
    ClearScale();
    return 0;
}

int TSprite::StoreCentreCoords() {
    cx = x;
    cy = y;
    return 0;
}

int TSprite::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

int TSprite::ScaleOriginalCoords() {
    // Rebuilds the position from the coordinates saved by StoreOriginalCoords, so repeated
    // rescaling never compounds.
    x = ox * BaseScaleX;
    y = oy * BaseScaleY;
    return 0;
}

float TSprite::Width() {
    return static_cast<float>(w) * ScaleX;
}

float TSprite::Height() {
    return static_cast<float>(h) * ScaleY;
}

int TSprite::Init() {
    return 0;
}

int TSprite::Kill() {
    if (AttachedSprite) {
        // Only a KillAttachedSprite of 1 passes the kill on; otherwise the attached sprite is just
        // let go.
        if (KillAttachedSprite == 1) {
            AttachedSprite->Kill();
        }
        AttachedSprite.reset();
    }
    return 0;
}

int TSprite::Stop() {
    dx = 0;
    dy = 0;
    return 0;
}

int TSprite::StopAnim() {
    AnimCounter = 0;
    // A FramesTotal of 1 makes ManageAnim return at once, freezing the frame.
    FramesTotal = 1;
    return 0;
}

// ---- animation clock ----

int TSprite::SetupAnim(int frames, int lengthMs, int counterDir, int reverse, int randomStart,
                       int pingPong, int loop) {
    frame = 0;
    FramesTotal = frames;
    AnimLength = static_cast<int>(GameServices().CalcAnimLength(lengthMs));
    AnimCounterDir = counterDir;
    AnimReverse = reverse;
    PingPong = pingPong;
    // 8 frames over 400 ticks gives a FrameLength of 50. It is used to step one frame on at a
    // ping-pong turn.
    FrameLength = frames > 0 ? static_cast<float>(AnimLength) / static_cast<float>(frames) : 0;
    Loop = loop;
    if (randomStart != 0) {
        RandomiseAnimPos();
    } else if (AnimCounterDir == 0) {
        // 0.01 rather than 0 because FrameToDraw shows ImageFrame whenever AnimCounter is not
        // above 0.
        AnimCounter = AnimReverse == 0 ? static_cast<float>(AnimLength) : 0.01f;
    } else {
        AnimCounter = AnimReverse == 0 ? 0.0f : static_cast<float>(AnimLength);
    }
    return 0;
}

int TSprite::RandomiseAnimPos() {
    // The random start begins at 0.01 for the same reason.
    AnimCounter = RandomFloat(0.01f, static_cast<float>(AnimLength));
    return 0;
}

int TSprite::ManageAnim() {
    if (FramesTotal <= 1) {
        return 0;
    }
    // The counter falls when counting down unreversed, or counting up reversed, and rises
    // otherwise.
    bool countingDown =
        (AnimCounterDir == 0 && AnimReverse == 0) || (AnimCounterDir == 1 && AnimReverse != 0);
    int result = 0;
    if (countingDown) {
        AnimCounter -= Delta;
        result = AnimBoundsCheckLower();
    } else {
        AnimCounter += Delta;
        result = AnimBoundsCheckUpper();
    }
    // The frame is read after the bounds check, so it reflects the wrapped or mirrored counter.
    frame = AnimFrameFromCounter(AnimCounter, static_cast<float>(AnimLength), FramesTotal,
                                 AnimCounterDir);
    return result;
}

int TSprite::CallAnimStopped() {
    if (AnimStoppedFunction) {
        AnimStoppedFunction(*this);
    }
    return 1;
}

int TSprite::AnimBoundsCheckLower() {
    if (AnimCounter > 0) {
        return 0;
    }
    if (PingPong != 0) {
        // The overshoot mirrored one frame on, so the end frame is not shown twice.
        AnimCounter = -AnimCounter + FrameLength;
        AnimReverse = AnimReverse == 0 ? 1 : 0;
        // With a FrameLength of 0, the mirror can land on exactly 0, which would drop back to
        // ImageFrame.
        if (AnimCounter == 0) {
            AnimCounter = 0.01f;
        }
        return 1;
    }
    if (Loop != 0) {
        // A positive LoopCount counts finite loops. Reaching 0 parks the counter and returns 1
        // without the callback, while a LoopCount of 0 loops forever.
        if (LoopCount > 0) {
            --LoopCount;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = 0.01f;
                return 1;
            }
        }
        // Keeps the overshoot: a counter at -3 with AnimLength 400 wraps to 397.
        AnimCounter += static_cast<float>(AnimLength);
    } else {
        // A finished one-shot run stays parked at 0.01, so each later tick comes back here and
        // calls the callback again.
        AnimCounter = 0.01f;
    }
    return CallAnimStopped();
}

int TSprite::AnimBoundsCheckUpper() {
    float length = static_cast<float>(AnimLength);
    if (AnimCounter < length) {
        return 0;
    }
    if (PingPong != 0) {
        // Counter 405 of 400 with FrameLength 50 becomes 400 - 5 - 50 = 345, and the direction
        // flips.
        AnimCounter = length - (AnimCounter - length) - FrameLength;
        AnimReverse = AnimReverse == 0 ? 1 : 0;
        return 1;
    }
    if (Loop != 0) {
        if (LoopCount > 0) {
            --LoopCount;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = length;
                return 1;
            }
        }
        // A counter at 405 of 400 wraps to 5.
        AnimCounter -= length;
    } else {
        AnimCounter = length;
    }
    return CallAnimStopped();
}

int TSprite::GetAnimFrame() {
    return AnimFrameFromCounter(AnimCounter, static_cast<float>(AnimLength), FramesTotal,
                                AnimCounterDir);
}

int TSprite::FrameToDraw() const {
    if (AnimCounter > 0) {
        return AnimFrameFromCounter(AnimCounter, static_cast<float>(AnimLength), FramesTotal,
                                    AnimCounterDir);
    }
    return ImageFrame;
}

// ---- movement ----

void TSprite::MovePoint(float& px, float& py) {
    // Position moves with the old velocity before gravity changes it. With dy 0, ygravity 0.1 and
    // Delta 1, y stays put on the first tick and dy becomes 0.1.
    px += dx * Delta;
    py += dy * Delta;
    dx += xgravity * Delta;
    dy += ygravity * Delta;
}

int TSprite::Move() {
    MovePoint(x, y);
    return 0;
}

int TSprite::MoveOriginalCoords() {
    MovePoint(ox, oy);
    return 0;
}

int TSprite::MoveAttachedSprite() {
    if (AttachedSprite) {
        // Uses the current velocity only, without gravity. Called after Move, it takes the
        // velocity gravity has already changed.
        AttachedSprite->x += dx * Delta;
        AttachedSprite->y += dy * Delta;
    }
    return 0;
}

int TSprite::MoveLeft() {
    x -= xspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveRight() {
    x += xspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveUp() {
    y -= yspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveDown() {
    y += yspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveForward() {
    // Velocity is replaced, not added to, so any earlier dx, dy and gravity build-up is lost.
    dx = SinDeg(Rotation) * speed;
    dy = -CosDeg(Rotation) * speed;
    return Move();
}

int TSprite::BoundsCheck() {
    // Lower bound first, then upper, so a sprite wider than the screen still ends up somewhere.
    if (x < w2) {
        // With w2 600, x is first raised to 600 and then lowered to 1024 - 600 = 424.
        x = w2;
    }
    if (x > ScreenWidth - w2) {
        x = ScreenWidth - w2;
    }
    if (y < h2) {
        y = h2;
    }
    if (y > ScreenHeight - h2) {
        y = ScreenHeight - h2;
    }
    return 0;
}

int TSprite::OutOfBounds() {
    // Mid-handled images sit on their centre, so the margin is half the size. Otherwise x, y is
    // the top-left corner and the sprite is gone only once a full width or height is off screen.
    if (image && image->midhandled == 1) {
        return x < -w2 || x > ScreenWidth + w2 || y < -h2 || y > ScreenHeight + h2 ? 1 : 0;
    }
    return x < -w || x > ScreenWidth || y < -h || y > ScreenHeight ? 1 : 0;
}

// ---- scale, rotation, glow ----

int TSprite::SetupScale(float xSpeed, float ySpeed, int lengthMs) {
    ScaleXSpeed = xSpeed;
    ScaleYSpeed = ySpeed;
    ScaleLength = static_cast<int>(GameServices().CalcAnimLength(lengthMs));
    // The scale changes by its speed per tick while the counter is above 0, so the last step
    // applies a full Delta.
    ScaleCounter = static_cast<float>(ScaleLength);
    return 0;
}

int TSprite::ManageScale() {
    if (ScaleCounter > 0) {
        ScaleCounter -= Delta;
        ScaleX += ScaleXSpeed * Delta;
        ScaleY += ScaleYSpeed * Delta;
    }
    return 0;
}

int TSprite::SetupRotation(float rotationSpeed, int lengthMs, int loop, int randomStart) {
    RotationSpeed = rotationSpeed;
    // Looping rotation is endless and kept within 0..360; timed rotation just accumulates until
    // its counter runs out.
    if (loop != 0) {
        RotationLoop = 1;
        if (randomStart != 0) {
            Rotation = RandomFloat(0, 360);
        }
    } else {
        RotationLength = static_cast<int>(GameServices().CalcAnimLength(lengthMs));
        RotationCounter = static_cast<float>(RotationLength);
    }
    return 0;
}

int TSprite::ManageRotation() {
    if (RotationLoop != 0) {
        Rotation += RotationSpeed * Delta;
        if (Rotation >= 360) {
            Rotation -= 360;
        }
        if (Rotation < 0) {
            Rotation += 360;
        }
    } else if (RotationCounter > 0) {
        RotationCounter -= Delta;
        Rotation += RotationSpeed * Delta;
    }
    return 0;
}

int TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = min;
    GlowMax = max;
    // GlowRange is cached for the mode 3 formula in ManageGlow.
    GlowRange = max - min;
    if (mode == 3) {
        if (!GlowCounter) {
            GlowCounter = std::make_shared<TSineCounter>();
        }
        // The counter cycles over 0..360 at glowSpeed. Mode 2 instead decays Glow linearly to 0.
        GlowCounter->Init(0, 360, glowSpeed, 0);
        GlowCounter->Active = 1;
    }
    return 0;
}

int TSprite::ManageGlow() {
    if (GlowMode == 2) {
        if (Glow > 0) {
            Glow -= GlowSpeed * Delta;
            if (Glow < 0) {
                Glow = 0;
            }
        }
    } else if (GlowMode == 3 && GlowCounter) {
        GlowCounter->Manage();
        // Glow stays between GlowMin and GlowMax, because the absolute sine term scales GlowRange.
        Glow = GlowMin + GlowRange * std::fabs(SinDeg(GlowCounter->Counter));
    }
    return 0;
}

// ---- drawing ----

int TSprite::Draw() {
    DoDraw();
    if (GlowMode > 0) {
        // A second, white light pass whose brightness is Glow.
        DrawLight(Glow, 1, 1, 1, nullptr);
    }
    return 0;
}

int TSprite::DoDraw() {
    if (visible == 0) {
        return 0;
    }
    // BaseScale multiplies the sprite's own scale. The renderer state is reset afterwards to
    // defaults, not to earlier values.
    platform::SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    platform::SetRotation(Rotation);
    if (UseAlpha == 1) {
        platform::SetAlpha(Alpha);
    }
    if (Color) {
        Color->ApplyNoAlpha();
    }
    if (RoundCoords == 1) {
        DrawRounded();
    } else {
        DrawNormal();
    }
    platform::SetScale(1, 1);
    platform::SetRotation(0);
    if (UseAlpha == 1) {
        platform::SetAlpha(1);
    }
    // The colour is reset only when the sprite applied one of its own.
    if (Color) {
        platform::SetColor(255, 255, 255);
    }
    return 0;
}

void TSprite::DrawImageAndShadow(bool round, bool scrolled) {
    // AlternativeImage overrides the sprite's image; DrawLight relies on this to draw a light
    // image in its place.
    const auto& drawn = AlternativeImage ? AlternativeImage : image;
    if (!drawn || !drawn->image) {
        return; // nothing to draw: the owner has not given the sprite an image yet
    }
    int drawnFrame = FrameToDraw();
    int frames = drawn->image->Frames();
    if (drawnFrame < 0 || drawnFrame >= frames) {
        // An out-of-range frame, such as 5 on a 4-frame image, is drawn as frame 0.
        drawnFrame = 0;
    }
    // Rounding reaches DrawShadow through this member, since its parameters carry no rounding
    // flag.
    drawingRounded_ = round;
    DrawShadow(*drawn, drawnFrame, scrolled ? 1 : 0);
    drawingRounded_ = false;
    float drawX = UseOffset == 1 ? x + offx : x;
    float drawY = UseOffset == 1 ? y + offy : y;
    if (scrolled) {
        drawX -= GameServices().ScrollX;
        drawY -= GameServices().ScrollY;
    }
    if (round) {
        drawX = RoundCoord(drawX);
        drawY = RoundCoord(drawY);
    }
    platform::DrawImage(*drawn->image, drawX, drawY, drawnFrame);
}

int TSprite::DrawNormal() {
    DrawImageAndShadow(false, false);
    return 0;
}

int TSprite::DrawRounded() {
    DrawImageAndShadow(true, false);
    return 0;
}

int TSprite::DrawShadow(const TGameImage& drawn, int drawnFrame, int scrolled) {
    if (Shadow != 1 || !drawn.image) {
        return 0;
    }
    int r = 255, g = 255, b = 255;
    // The current colour is saved so it can be restored after the black shadow.
    platform::GetColor(r, g, b);
    platform::SetColor(0, 0, 0);
    // Shadow alpha scales with the sprite's: 0.5 * 0.8 = 0.4.
    platform::SetAlpha(ShadowAlpha * Alpha);
    float shadowX = x + ShadowX;
    float shadowY = y + ShadowY;
    if (UseOffset == 1) {
        shadowX += offx;
        shadowY += offy;
    }
    if (scrolled == 1) {
        shadowX -= GameServices().ScrollX;
        shadowY -= GameServices().ScrollY;
    }
    if (drawingRounded_) {
        shadowX = RoundCoord(shadowX);
        shadowY = RoundCoord(shadowY);
    }
    platform::DrawImage(*drawn.image, shadowX, shadowY, drawnFrame);
    if (Color) {
        Color->ApplyNoAlpha();
    } else {
        platform::SetColor(r, g, b);
    }
    platform::SetAlpha(Alpha);
    return 0;
}

int TSprite::DrawWithOffset() {
    // Subtracts the service's scroll position. Unlike DoDraw, it skips the visible check and
    // Color.
    platform::SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    platform::SetRotation(Rotation);
    if (UseAlpha == 1) {
        platform::SetAlpha(Alpha);
    }
    DrawImageAndShadow(RoundCoords == 1, true);
    platform::SetScale(1, 1);
    platform::SetRotation(0);
    if (UseAlpha == 1) {
        platform::SetAlpha(1);
    }
    return 0;
}

int TSprite::DrawLight(float glow, float r, float g, float b,
                       std::shared_ptr<TGameImage> lightImage) {
    if (visible == 0) {
        return 0;
    }
    platform::SetBlend(platform::Blend::Light);
    // Each channel is 255 scaled by glow: glow 0.5 with r 1 gives 127.
    platform::SetColor(static_cast<int>(255 * glow * r), static_cast<int>(255 * glow * g),
                       static_cast<int>(255 * glow * b));
    // The sprite's own alternative image survives the light pass.
    std::shared_ptr<TGameImage> ownAlternative = AlternativeImage;
    // A null lightImage keeps the sprite's own look. The swap is undone after DoDraw, so the
    // sprite's alternative image survives.
    AlternativeImage = lightImage ? std::move(lightImage) : ownAlternative;
    DoDraw();
    AlternativeImage = ownAlternative;
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(255, 255, 255);
    return 1;
}
