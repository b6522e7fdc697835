/*
 * Gives every screen its shared behaviour: loading a background and a header, starting, and each
 * tick's logic and drawing. PreStart chooses between a full start, Load then Start, and CoreStart
 * alone when StopInit is set. Start shows the pointer and re-enables Escape before CoreStart,
 * which makes this screen current and clears pending input and the fixed-rate timer.
 */
#include "shell/screen.h"

#include "platform/render.h"
#include "shell/game.h"
#include "toolkit/error_report.h"
#include "toolkit/game_image.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/sprite.h"

void TScreen::ImageLoad(const std::string& file, int flags, int precache) {
    Image = LoadImageChecked(Game.ImagePath + file, flags);
    if (!Image) {
        return;
    }
    Image->SetHandle(0, 0);
    if (precache) {
        Image->Precache();
    }
}

void TScreen::HeaderLoad(const std::string& file, float x, float y, int precache) {
    // Ext is appended here but not to ImageLoad's file name.
    auto image = TGameImage::Create(Game.ImagePath + file + Ext, -1, 1);
    Header = TSprite::Create(image, x, y);
    if (precache && image && image->image) {
        image->image->Precache();
    }
}

void TScreen::PreStart() {
    if (StopInit == 0) {
        Load();
        Start();
    } else {
        // Load and Start are skipped, so the pointer and Escape handling stay as they were.
        CoreStart();
    }
}

void TScreen::ResetStops() {
    StopKill = 0;
    StopInit = 0;
}

void TScreen::Start() {
    Game.Mouse->On();
    Game.IgnoreEscapeKey = 0;
    CoreStart();
}

void TScreen::CoreStart() {
    // Requires the screen to be owned by a shared_ptr.
    Game.CurrentTScreen = shared_from_this();
    if (Menu) {
        Menu->ManageNoSound(0, 0);
    }
    FlushKeysAndMouse();
    Game.Mouse->ClearButtons();
    Game.FixedRateLogic.Init();
}

void TScreen::Kill() {
    Image.reset();
    Header.reset();
    if (Menu) {
        Menu->Kill();
        Menu.reset();
    }
}

void TScreen::Logic() {
    if (Menu) {
        Menu->Manage(0, 0);
    }
}

void TScreen::Draw() {
    if (Image) {
        platform::SetBlend(platform::Blend::Solid);
        platform::DrawImage(*Image, 0, 0);
    } else {
        // Without a background the frame is cleared instead.
        platform::Cls();
    }
    if (Header) {
        platform::SetBlend(platform::Blend::Alpha);
        Header->Draw();
    }
    if (Menu) {
        Menu->Draw(0, 0);
    }
}

int TScreen::SetEscDestination() {
    // Escape leads to the exit screen by default.
    Game.DestinationTScreen = Game.ExitScreen;
    return 0;
}
