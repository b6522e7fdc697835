/*
 * Declares the loading bar and the two loading screens that draw it. A TLoadingBar holds the bar,
 * empty and final images, its rectangle and its step progress. A QLLoadingScreen owns one bar
 * through a shared pointer and adds the text image, an optional click-here button and custom draw
 * and kill callbacks. TLoadingScreen adds only two things: Escape handling at Start and in Logic,
 * and the option to fade the music.
 */
#pragma once
// The start-up loading screen and its progress bar.

#include "shell/screen.h"

#include <functional>
#include <memory>

namespace platform {
class Image;
}
class TButton;

class TLoadingBar {
public:
    int Mode = 0; // 0 rectangle under the bar, 1 empty-bar image under it, 2 bar only
    std::shared_ptr<platform::Image> Image, EmptyImage, FinalImage;
    // w and h are set from the bar image in Init. x and y are set by Init and Centre.
    int x = 0, y = 0, w = 0, h = 0;
    // The filled width in pixels, which is also the width cut from the left of the bar image.
    float Position = 0;
    // Kept as a float so Progress can compare it directly with the step count.
    float Steps = 0;
    float StepSize = 0;
    int CurrentStep = 0;
    // 1 only on the step whose count equals Steps; Draw then shows FinalImage if there is one.
    int Finished = 0;
    int BgR = 50, BgG = 50, BgB = 50;
    int BorderR = 0, BorderG = 0, BorderB = 0;
    // Nonzero draws EmptyImage beneath FinalImage once the bar is finished.
    int DrawEmptyUnderFinal = 0;

    void Init(std::shared_ptr<platform::Image> image, std::shared_ptr<platform::Image> empty,
              std::shared_ptr<platform::Image> final);
    void Centre(int atY);
    void SetSteps(int n);
    void SetBackgroundColour(int r, int g, int b);
    void SetBorderColour(int r, int g, int b);
    void Progress();
    int Draw();
};

class QLLoadingScreen : public TScreen {
public:
    QLLoadingScreen();

    std::shared_ptr<TLoadingBar> LoadingBar;
    std::shared_ptr<TButton> ClickHereButton;
    // Copied from the bar on every Progress call; it switches Draw from the bar to the click-here
    // view.
    int Finished = 0;
    std::shared_ptr<platform::Image> LoadingTextImage;
    int LoadingX = 0, LoadingY = 0;
    // Nonzero makes DrawLoading use LoadingTextImage2 instead of LoadingTextImage when the second
    // image is present.
    int DrawLoadingTextImage2 = 0;
    std::shared_ptr<platform::Image> LoadingTextImage2;
    std::function<void()> CustomDrawFunction;
    std::function<void()> CustomKillFunction;

    void Kill() override;
    void Logic() override;
    void Draw() override;
    void SpecialLoad(const std::string& background, const std::string& bar,
                     const std::string& text);
    void SetSteps(int n);
    void SetClickHereButton(std::shared_ptr<TButton> button);
    void DrawLoading(int flip);
    void Progress();
    void MoveBar();
};

// The framework's own loading screen (kept by the game object, not shown by this game).
class TLoadingScreen : public QLLoadingScreen {
public:
    // 0 makes Start set Game.IgnoreEscapeKey and lets Escape act like the button.
    int EscapeCloses = 1;
    int FadeMusic = 0;
    void Start() override;
    void Logic() override;
};
