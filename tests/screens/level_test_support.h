#pragma once
// Set-up shared by the level-list, level-screen, play-screen and chooser tests: the game's own
// art from the game folder (the tests run there), a private profile folder, a fresh pointer and
// key state, and folders of layout files.

#include "shell/game.h"
#include "shell/profile.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace level_test {

// A folder of its own under the system's temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("lm-front-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Folder() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::string& text = "") const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary) << text;
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }

private:
    std::filesystem::path path_;
};

// A layout of one across word of five letters on row 9 (a valid file for the readers).
inline std::string SmallLayoutText() {
    std::string text = "Lattice Marquee Layout\r\n-\r\n";
    for (int y = 1; y <= 17; ++y) {
        text += (y == 9 ? std::string("......     ......") : std::string(17, '.')) + "\r\n";
    }
    return text;
}

// Level files "001.layout" to count (three digits) in folder.
inline void WriteLevels(const TempFolder& folder, const std::string& sub, int count) {
    for (int n = 1; n <= count; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.layout", n);
        folder.Write(sub + name, SmallLayoutText());
    }
}

// The game's state the front-end screens read, reset for each test.
class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game.DataPrefix = ""; // the game folder the tests run in
        Game.SetDefaultPaths();
        Game.ProfilePath = profiles.Folder();
        Game.ProfileName = "Ada";
        FlushKeys();
        Game.Mouse->ClearButtons();
        Game.Mouse->Active = 1;
        Game.GameFade.Active = 0;
        Game.IgnoreEscapeKey = 0;
        Game.FixedRateLogic.Framerate = 200;
        Game.FixedRateLogic.CalcMS();
        Game.CurrentSpeed = 1;
        Delta = 1;
        savedPlayer = PlayerProfile;
        PlayerProfile.reset();
        savedClickMouse = ClickMouse;
        ClickMouse = std::make_shared<QLMouse>();
        savedBank = ImageBank;
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath(Game.ImagePath);
        for (const char* name :
             {"levelback", "levelhighlight", "check", "manager", "input", "inputlong", "textback",
              "cell", "block", "cellcipher", "wordbox", "wordbox2", "piecebox"}) {
            ImageBank->Load(name, "", -1, 1);
        }
    }

    void TearDown() override {
        ImageBank = savedBank;
        ClickMouse = savedClickMouse;
        Game.DataPrefix = "";
        Game.SetDefaultPaths();
        PlayerProfile = savedPlayer;
        FlushKeys();
        Game.IgnoreEscapeKey = 0;
        Game.GameFade.Active = 0;
        Game.DestinationTScreen.reset();
    }

    // The pointer at (x, y); with held the left button is down (a new press when pressed).
    static void PointAt(int x, int y) {
        ClickMouse->x = x;
        ClickMouse->y = y;
        Game.Mouse->x = x;
        Game.Mouse->y = y;
    }
    static void ClickAt(int x, int y, bool doubleClick = false) {
        PointAt(x, y);
        ClickMouse->MBL = 1;
        ClickMouse->MBLDC = doubleClick ? 1 : 0;
        Game.Mouse->b1 = 1;
        Game.Mouse->h1 = 1;
        Game.Mouse->CalcButtonTotals();
    }
    static void Release() {
        ClickMouse->MBL = 0;
        ClickMouse->MBLDC = 0;
        Game.Mouse->ClearButtons();
    }
    // A press of the left button on the button's centre, as the next Manage sees it.
    static void PressButton(const TButton& button) {
        const int x = static_cast<int>(button.x + button.offx) + button.w / 2;
        const int y = static_cast<int>(button.y + button.offy) + button.h / 2;
        ClickAt(x, y);
    }
    static void HitKey(int key) { KeyHits[static_cast<size_t>(key)] = 1; }

    TempFolder profiles;
    std::shared_ptr<TImageBank> savedBank;
    std::shared_ptr<QLMouse> savedClickMouse;
    std::shared_ptr<QLProfile> savedPlayer;
};

} // namespace level_test
