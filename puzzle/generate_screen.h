#pragma once
// The busy overlay shown while a puzzle is generated: it darkens the screen, shows "generating",
// and runs the work only after a frame with the overlay fully shown has been drawn, so the player
// sees it during the pause.

#include "shell/screen.h"

#include <functional>
#include <memory>
#include <string>

class TAnimation;

class QLGenerateScreen : public TScreen {
public:
    static constexpr int FadeLengthMs = 500;

    bool Active = false;    // the overlay is showing
    bool MouseState = true; // whether the pointer was shown when the overlay appeared
    std::shared_ptr<TAnimation> FadeIn, FadeOut;
    bool HasGenerated = false;
    std::string HeaderImage = "generating";
    std::function<int()> GenerateFunction; // the work; none does nothing

    void Load() override;
    void Logic() override;
    void Draw() override;
    void Show();
    void Hide();

private:
    float VeilAlpha() const;
    float HeaderAlpha() const;
    void RunGenerateFunction();
};

extern std::shared_ptr<QLGenerateScreen> GenerateScreen;
