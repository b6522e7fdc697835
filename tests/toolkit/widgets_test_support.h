#pragma once
// Shared set-up for the widget tests: a fresh input state with 5 ms ticks, synthetic mouse
// presses, and a temporary image folder with plain PNG files.

#include "platform/pixmap.h"
#include "shell/game.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace widgets_test {

inline void ResetInput() {
    FlushKeys();
    Game.Mouse->ClearButtons();
    Game.Mouse->Active = 1;
    Game.Mouse->x = Game.Mouse->y = -100;
    Game.GameFade.Active = 0;
    Game.Channels.reset();
    Game.IgnoreEscapeKey = 0;
    Game.BlockKeys = 0;
    Game.FixedRateLogic.Framerate = 200;
    Game.FixedRateLogic.CalcMS(); // 5 ms ticks
    Game.CurrentSpeed = 1;
    Delta = 1;
}

inline void MoveMouse(int x, int y) {
    Game.Mouse->x = x;
    Game.Mouse->y = y;
}

// The left button goes down at (x, y): held and pressed since the last update.
inline void PressMouse(int x, int y) {
    MoveMouse(x, y);
    Game.Mouse->b1 = 1;
    Game.Mouse->h1 = 1;
    Game.Mouse->CalcButtonTotals();
}

// The next tick with the button still held: no new press.
inline void HoldMouse() {
    Game.Mouse->h1 = 0;
    Game.Mouse->CalcButtonTotals();
}

inline void ReleaseMouse() {
    Game.Mouse->ClearButtons();
}

inline void HitKey(int key) {
    KeyHits[key] = 1;
    KeysDown[key] = 1;
}

inline void TypeText(const std::u32string& text) {
    for (char32_t c : text) {
        CharQueue.Push(static_cast<int>(c));
    }
}

// A temporary folder removed at the end of the test; Game.ImagePath and Game.MenuPath point
// into it while it lives.
class ImageFolder {
public:
    ImageFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lm-widgets-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        savedImagePath_ = Game.ImagePath;
        savedMenuPath_ = Game.MenuPath;
        Game.ImagePath = Game.MenuPath = path_ + "/";
    }
    ~ImageFolder() {
        Game.ImagePath = savedImagePath_;
        Game.MenuPath = savedMenuPath_;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ImageFolder(const ImageFolder&) = delete;
    ImageFolder& operator=(const ImageFolder&) = delete;

    // An opaque w x h PNG named name + ".png", in the given colour.
    void Add(const std::string& name, int w, int h, uint8_t r = 200, uint8_t g = 100,
             uint8_t b = 50) const {
        platform::Pixmap pixmap(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint8_t* p = pixmap.Pixel(x, y);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = 255;
            }
        }
        pixmap.SavePng(path_ + "/" + name + ".png");
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string savedImagePath_, savedMenuPath_;
};

// Logic ticks of ms milliseconds at 5 ms a tick.
constexpr int Ticks(int ms) {
    return ms / 5;
}

} // namespace widgets_test
