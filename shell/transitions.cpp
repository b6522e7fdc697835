/*
 * Runs two kinds of fade. TFade owns a blocking draw loop: FadeDo moves Ratio between 0 and 1 over
 * Length ms, and WaitForTime holds it at 1. Each frame both poll SplashInputHit and return -1 on a
 * key, click or close. Draw uses Ratio as the image alpha and as the channel volume, and
 * MoveBackground scrolls and zooms an optional background. TCrossFade is driven by its caller:
 * Manage advances the animation and Draw blends Image2 over Image1.
 */
#include "shell/transitions.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/render.h"
#include "shell/game.h"
#include "toolkit/animation.h"
#include "toolkit/mouse_pointer.h"

#include <algorithm>

bool SplashInputHit() {
    platform::Event event;
    bool hit = false;
    // Drains the whole queue each frame so no stale event is left behind; a close also counts as a
    // hit, so the splash ends at once.
    while (platform::PollEvent(event)) {
        using Kind = platform::Event::Kind;
        if (event.kind == Kind::KeyDown || event.kind == Kind::MouseDown) {
            hit = true;
        } else if (event.kind == Kind::Close) {
            Game.TerminatedEvent = 1;
            hit = true;
        }
    }
    return hit;
}

namespace {
// Puts drawing back to opaque white alpha blending so later frames don't inherit the fade's last
// alpha.
void ResetDrawing() {
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
}
} // namespace

void TFade::Init(int lengthMs, std::shared_ptr<platform::Image> image,
                 std::shared_ptr<platform::AudioChannel> channel) {
    Length = static_cast<float>(lengthMs);
    Image = std::move(image);
    Channel = std::move(channel);
    // FadeDo doesn't call Reset, so the fade's clock starts here.
    Reset();
}

void TFade::Reset() {
    StartTime = static_cast<float>(platform::MilliSecs());
    Elapsed = 0;
    // Lets the first MoveBackground measure its step from the start time.
    LastTime = StartTime;
}

void TFade::CentreImage() {
    if (Image) {
        X = (ScreenWidth - Image->Width()) / 2;
        Y = (ScreenHeight - Image->Height()) / 2;
    }
}

int TFade::FadeDo(int out) {
    Out = out;
    // Discards input from before the fade so it can't abort the fade on the first frame.
    FlushKeysAndMouse();
    do {
        if (SplashInputHit()) {
            ResetDrawing();
            FlushKeysAndMouse();
            return -1;
        }
        float now = static_cast<float>(platform::MilliSecs());
        Elapsed = now - StartTime;
        // A zero length shows the image at once instead of dividing by zero; with Length 500 and
        // 250 ms elapsed, Ratio is 0.5 both in and out.
        Ratio = Length > 0 ? std::clamp(Elapsed / Length, 0.0f, 1.0f) : 1.0f;
        if (Out == 1) {
            Ratio = 1 - Ratio;
        }
        if (Background) {
            MoveBackground(now, Elapsed);
        }
        Draw();
    } while (Elapsed <= Length);
    ResetDrawing();
    return 1;
}

int TFade::WaitForTime(int ms) {
    // Out -1 keeps the background alpha at 1 in MoveBackground.
    Out = -1;
    Reset();
    Ratio = 1;
    do {
        float now = static_cast<float>(platform::MilliSecs());
        Elapsed = now - StartTime;
        if (SplashInputHit()) {
            return -1;
        }
        if (Background) {
            MoveBackground(now, Elapsed);
        }
        Draw();
    } while (Elapsed <= static_cast<float>(ms));
    return 0;
}

void TFade::MoveBackground(float now, float elapsed) {
    // Seconds since the previous frame, since the speeds are per second.
    float dt = (now - LastTime) / 1000.0f;
    BackgroundX += BackgroundXSpeed * dt;
    BackgroundY += BackgroundYSpeed * dt;
    BackgroundZoom += BackgroundZoomSpeed * dt;
    if (Out == -1 || BackgroundFadeTime <= 0) {
        BackgroundAlpha = 1;
    } else if (Out == 0) {
        BackgroundAlpha = std::min(elapsed / BackgroundFadeTime, 1.0f);
    } else {
        // Fading out, the background starts to fade when BackgroundFadeTime ms remain: with Length
        // 1000, fade time 200 and 900 elapsed, the alpha is 1 - 100/200 = 0.5.
        BackgroundAlpha =
            std::max(1 - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime, 0.0f);
    }
    LastTime = now;
}

void TFade::Draw() {
    platform::Cls();
    if (Background) {
        platform::SetBlend(platform::Blend::Alpha);
        platform::SetScale(BackgroundZoom, BackgroundZoom);
        platform::SetAlpha(BackgroundAlpha);
        // The offset is scaled with the zoom, so BackgroundX and BackgroundY stay in unzoomed
        // image pixels.
        platform::DrawImage(*Background, -BackgroundX * BackgroundZoom,
                            -BackgroundY * BackgroundZoom);
        platform::SetScale(1, 1);
    }
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetAlpha(Ratio);
    if (Image) {
        platform::DrawImage(*Image, static_cast<float>(X), static_cast<float>(Y));
    }
    if (Channel) {
        // The sound fades with the image, scaled by the game's 0–100 volume.
        Channel->SetVolume(Ratio * static_cast<float>(Game.SoundVolume) / 100.0f);
    }
    platform::Flip(FlipSync);
}

void TFade::Full() {
    Ratio = 1;
    Draw();
}

void TFade::Zero() {
    Ratio = 0;
    Draw();
}

std::shared_ptr<TCrossFade> TCrossFade::Create(std::shared_ptr<platform::Image> image1,
                                               std::shared_ptr<platform::Image> image2,
                                               int lengthMs) {
    auto fade = std::make_shared<TCrossFade>();
    fade->Init(std::move(image1), std::move(image2), lengthMs);
    return fade;
}

void TCrossFade::Init(std::shared_ptr<platform::Image> image1,
                      std::shared_ptr<platform::Image> image2, int lengthMs) {
    Image1 = std::move(image1);
    Image2 = std::move(image2);
    Anim = TAnimation::Create(lengthMs, 0, 0, 0, 0);
    Anim->Start();
}

void TCrossFade::Manage() {
    if (Anim) {
        Anim->Manage();
    }
}

void TCrossFade::Draw() {
    if (Image1) {
        platform::SetBlend(platform::Blend::Solid);
        platform::DrawImage(*Image1, X1, Y1);
    }
    if (Image2 && Anim) {
        float length = Anim->Length[0];
        // With a Counter of 300 and a length of 1000, Image2 is drawn at alpha 0.7; a zero length
        // draws it fully.
        float shown = length > 0 ? 1.0f - Anim->Counter / length : 1.0f;
        platform::SetBlend(platform::Blend::Alpha);
        platform::SetAlpha(std::clamp(shown, 0.0f, 1.0f));
        platform::DrawImage(*Image2, X2, Y2);
    }
    platform::SetAlpha(1);
}

void TCrossFade::SetImage1Coords(float x, float y) {
    X1 = x;
    Y1 = y;
}

void TCrossFade::SetImage2Coords(float x, float y) {
    X2 = x;
    Y2 = y;
}
