/*
 * Drives a start-up loading screen whose bar grows by equal steps from left to right. SpecialLoad
 * loads the background, the bar images and the text image. SetSteps fixes how many steps make a
 * full bar. Each loading step calls MoveBar, which advances, draws and flips a frame by itself.
 * When the last step is reached, Draw shows the click-here button if one is set. Logic then starts
 * Game.GameFade and sets Game.DestinationTScreen to Destination, either at once when no button is
 * set or after a click.
 */
#include "shell/loading_screen.h"

#include "platform/render.h"
#include "shell/game.h"
#include "toolkit/button.h"
#include "toolkit/error_report.h"
#include "toolkit/mouse_pointer.h"

#include <filesystem>

void TLoadingBar::Init(std::shared_ptr<platform::Image> image,
                       std::shared_ptr<platform::Image> empty,
                       std::shared_ptr<platform::Image> final) {
    Image = std::move(image);
    EmptyImage = std::move(empty);
    FinalImage = std::move(final);
    // Every image that is present gets handle 0,0, so all three are drawn from the same x,y
    // corner.
    for (auto* img : {&Image, &EmptyImage, &FinalImage}) {
        if (*img) {
            (*img)->SetHandle(0, 0);
        }
    }
    x = y = 0;
    // The bar's size comes only from the main image, so with no image w is 0, and any later
    // SetSteps gives a StepSize of 0.
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    Position = Steps = StepSize = 0;
    CurrentStep = 0;
    Finished = 0;
}

void TLoadingBar::Centre(int atY) {
    // For example, ScreenWidth 800 and w 300 give x 250; only y is taken from the caller.
    x = (ScreenWidth - w) / 2;
    y = atY;
}

void TLoadingBar::SetSteps(int n) {
    Steps = static_cast<float>(n);
    // StepSize is pixels per step. For example, w 300 and n 10 give 30. A zero or negative n gives
    // 0, so Position stays 0 and the bar never fills.
    StepSize = n > 0 ? static_cast<float>(w) / static_cast<float>(n) : 0;
}

void TLoadingBar::SetBackgroundColour(int r, int g, int b) {
    BgR = r;
    BgG = g;
    BgB = b;
}

void TLoadingBar::SetBorderColour(int r, int g, int b) {
    BorderR = r;
    BorderG = g;
    BorderB = b;
}

void TLoadingBar::Progress() {
    // Position is recomputed from the step count rather than summed. With StepSize 30, the fourth
    // call gives 120. Finished is 1 only while CurrentStep equals Steps exactly.
    ++CurrentStep;
    Position = static_cast<float>(CurrentStep) * StepSize;
    Finished = static_cast<float>(CurrentStep) == Steps ? 1 : 0;
}

int TLoadingBar::Draw() {
    // Image mode with no bar image draws nothing at all, not even the final image.
    if (Mode == 1 && !Image) {
        return 0;
    }
    // Once finished, a final image replaces the whole bar. The empty image goes under it only when
    // DrawEmptyUnderFinal is set.
    if (Finished && FinalImage) {
        platform::SetBlend(platform::Blend::Alpha);
        if (DrawEmptyUnderFinal && EmptyImage) {
            platform::DrawImage(*EmptyImage, static_cast<float>(x), static_cast<float>(y));
        }
        platform::DrawImage(*FinalImage, static_cast<float>(x), static_cast<float>(y));
        return 0;
    }
    if (Mode == 0) {
        platform::SetBlend(platform::Blend::Solid);
        platform::SetColor(BgR, BgG, BgB);
        platform::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                           static_cast<float>(h));
        platform::SetColor(BorderR, BorderG, BorderB);
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        platform::DrawLine(fx, fy, fx + w, fy);
        platform::DrawLine(fx, fy + h, fx + w, fy + h);
        platform::DrawLine(fx, fy, fx, fy + h);
        platform::DrawLine(fx + w, fy, fx + w, fy + h);
        // Resets the colour to white so the border colour does not tint later drawing.
        platform::SetColor(255, 255, 255);
    } else if (Mode == 1) {
        platform::SetBlend(platform::Blend::Alpha);
        if (EmptyImage) {
            platform::DrawImage(*EmptyImage, static_cast<float>(x), static_cast<float>(y));
        }
    } else {
        platform::SetBlend(platform::Blend::Alpha);
    }
    // Draws the left Position pixels of the bar image, cut from its left edge at full height
    // rather than scaled, over whatever mode 0 or 1 drew underneath.
    if (Image && Position > 0) {
        platform::DrawSubImageRect(*Image, static_cast<float>(x), static_cast<float>(y), Position,
                                   static_cast<float>(h), 0, 0, Position, static_cast<float>(h));
    }
    // Leaves solid blending set for the caller.
    platform::SetBlend(platform::Blend::Solid);
    return 0;
}

QLLoadingScreen::QLLoadingScreen() {
    LoadingBar = std::make_shared<TLoadingBar>();
}

namespace {
// "bar.png" -> "barempty.png" (the marker goes where the dot before the extension was).
std::string VariantName(const std::string& file, const std::string& marker) {
    auto dot = file.rfind('.');
    // A name with no dot gets the marker appended, so "bar" becomes "barempty.".
    if (dot == std::string::npos) {
        return file + marker;
    }
    return file.substr(0, dot) + marker + file.substr(dot + 1);
}

std::shared_ptr<platform::Image> LoadIfExists(const std::string& path) {
    std::error_code ec;
    // The empty and final variants are optional, so a missing file just yields null. The main bar
    // image goes through LoadImageChecked instead.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return nullptr;
    }
    return platform::Image::Load(path, -1);
}
} // namespace

void QLLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar,
                                  const std::string& text) {
    name = "loading";
    if (!background.empty()) {
        ImageLoad(background, 0, 1);
    }
    if (!bar.empty()) {
        // Both variants are loaded before Init so it receives all three images in one call.
        auto empty = LoadIfExists(Game.ImagePath + VariantName(bar, "empty."));
        auto final = LoadIfExists(Game.ImagePath + VariantName(bar, "final."));
        auto image = LoadImageChecked(Game.ImagePath + bar, -1);
        LoadingBar->Init(image, empty, final);
    }
    if (!text.empty()) {
        LoadingTextImage = LoadImageChecked(Game.ImagePath + text, -1);
        if (LoadingTextImage) {
            LoadingTextImage->MidHandle();
        }
    }
    // The text image was mid-handled above, so it is drawn centred on the screen.
    LoadingX = ScreenWidth / 2;
    LoadingY = ScreenHeight / 2;
    Finished = 0;
    Game.MusicNone();
}

void QLLoadingScreen::SetSteps(int n) {
    LoadingBar->SetSteps(n);
}

void QLLoadingScreen::SetClickHereButton(std::shared_ptr<TButton> button) {
    ClickHereButton = std::move(button);
}

void QLLoadingScreen::Progress() {
    // Finished mirrors the bar's flag. On the last step FlushKeysAndMouse runs and the mouse
    // coordinates are refreshed before Logic starts testing for the click.
    LoadingBar->Progress();
    Finished = LoadingBar->Finished;
    if (Finished) {
        FlushKeysAndMouse();
        Game.Mouse->UpdateCoords();
    }
}

void QLLoadingScreen::MoveBar() {
    // Does a whole frame in one call: it advances one step, draws, then flips with FlipSync.
    Progress();
    Draw();
    platform::Flip(FlipSync);
}

void QLLoadingScreen::Draw() {
    TScreen::Draw();
    // Until the last step, or whenever no button is set, the bar is drawn and the text image is
    // drawn only while loading is unfinished. After the last step with a button, only the final
    // bar image (if any) and the button are drawn.
    if (!Finished || !ClickHereButton) {
        LoadingBar->Draw();
        platform::SetBlend(platform::Blend::Alpha);
        if (!Finished) {
            DrawLoading(0);
        }
    } else {
        if (LoadingBar->FinalImage) {
            LoadingBar->Draw();
        }
        ClickHereButton->Draw();
    }
    // The custom function runs last, so it draws on top of everything else.
    if (CustomDrawFunction) {
        CustomDrawFunction();
    }
}

void QLLoadingScreen::DrawLoading(int flip) {
    if (flip) {
        platform::Cls();
    }
    // With flip 0 the text goes into the current frame only. With flip 1 the screen is cleared and
    // the text is drawn only while Game.Music is nonzero. Any other flip value clears and flips
    // without text. Every nonzero flip draws the mouse unless FadeMouse is set, then flips.
    if (flip == 0 || (flip == 1 && Game.Music)) {
        auto& text =
            (LoadingTextImage2 && DrawLoadingTextImage2) ? LoadingTextImage2 : LoadingTextImage;
        if (text) {
            platform::DrawImage(*text, static_cast<float>(LoadingX), static_cast<float>(LoadingY));
        }
    }
    if (flip) {
        if (Game.FadeMouse == 0) {
            Game.Mouse->Draw();
        }
        platform::Flip(1);
    }
}

void QLLoadingScreen::Logic() {
    bool pressed = ClickHereButton && ClickHereButton->Clicked;
    // With no button, the first Logic call starts the fade at once. With a button, the fade waits
    // for a click on it or for GetMh(1) to return nonzero.
    if (!ClickHereButton || pressed || Game.Mouse->GetMh(1)) {
        Game.GameFade.Init(FadeTime, 1, nullptr, 1, 0, nullptr);
        Game.DestinationTScreen = Destination;
    }
}

void QLLoadingScreen::Kill() {
    TScreen::Kill();
    // A fresh bar starts with no steps and no images, so a reused screen needs SetSteps and
    // SpecialLoad again. LoadingTextImage is kept.
    LoadingBar = std::make_shared<TLoadingBar>();
    LoadingTextImage2.reset();
    ClickHereButton.reset();
    if (CustomKillFunction) {
        CustomKillFunction();
    }
}

void TLoadingScreen::Start() {
    TScreen::Start();
    // With EscapeCloses 0, Game.IgnoreEscapeKey is set when the screen starts.
    if (EscapeCloses == 0) {
        Game.IgnoreEscapeKey = 1;
    }
}

void TLoadingScreen::Logic() {
    bool pressed = ClickHereButton && ClickHereButton->Clicked;
    // Escape counts like a click only when a button exists and EscapeCloses is 0.
    bool escape = ClickHereButton && EscapeCloses == 0 && GameKeyHit(VK::Escape);
    if (!ClickHereButton || pressed || escape || Game.Mouse->GetMh(1)) {
        // The music channel is passed to the fade only when FadeMusic is nonzero; otherwise null
        // goes in its place.
        Game.GameFade.Init(FadeTime, 1, FadeMusic ? Game.MusicChannel : nullptr, 1, 0, nullptr);
        Game.DestinationTScreen = Destination;
    }
}
