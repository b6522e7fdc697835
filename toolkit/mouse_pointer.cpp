/*
 * Tracks the pointer's mouse buttons and draws the pointer. Window events set held flags (b1–b3,
 * summed in mb) and press counts (h1–h3, summed in mh), which readers take and clear through GetMh
 * or ClearMouseHit. Each frame Manage runs the optional particle callback and list. Draw then
 * paints the particles, an optional second image, the pointer image (or a one-pixel rectangle when
 * none is loaded) and a user overlay. Off hides the pointer and kills its particles.
 */
#include "toolkit/mouse_pointer.h"

#include "platform/render.h"
#include "toolkit/error_report.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"
#include "toolkit/particle_list.h"

TMousePointer::TMousePointer() : ParticleList(std::make_shared<TParticleList>()) {}

void TMousePointer::Off() {
    Active = 0;
    if (ParticleList) {
        ParticleList->Clear();
    }
}

// The handle is set from offsetx/offsety, so those must be set before Load. For example, name
// "arrow" loads ImagePath + "arrow.png".
void TMousePointer::Load(const std::string& name) {
    Image = LoadImageChecked(GameServices().ImagePath + name + Ext, -1);
    if (Image) {
        Image->SetHandle(static_cast<float>(offsetx), static_cast<float>(offsety));
    }
    CalcSize();
}

// With no image loaded, w and h keep their old values.
void TMousePointer::CalcSize() {
    if (Image) {
        w = Image->Width();
        h = Image->Height();
    }
}

int TMousePointer::Manage() {
    if (Active == 0) {
        return 0;
    }
    if (ParticleFunc) {
        ParticleFunc();
        if (ParticleList) {
            ParticleList->Manage();
        }
    }
    return 1;
}

void TMousePointer::UpdateCoords() {
    // Pointer positions arrive with the window events, already in logical coordinates; there is
    // no separate cursor position to read, so nothing changes here.
}

void TMousePointer::ClearButtons() {
    // Recomputes the totals so both mb and mh end at 0.
    b1 = b2 = b3 = 0;
    h1 = h2 = h3 = 0;
    CalcButtonTotals();
}

// Sets mh directly without touching mb, so held buttons still count.
void TMousePointer::ClearMouseHit() {
    h1 = h2 = h3 = 0;
    mh = 0;
}

// Non-zero clear resets all press counts, so a second read in the same frame returns 0.
int TMousePointer::GetMh(int clear) {
    int hits = mh;
    if (clear != 0) {
        ClearMouseHit();
    }
    return hits;
}

void TMousePointer::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
}

// Each press adds to the count, so two presses before a read give mh 2. Numbers outside 1–3 are
// ignored and the totals are left unchanged.
void TMousePointer::ButtonDown(int button) {
    switch (button) {
    case 1:
        b1 = 1;
        ++h1;
        break;
    case 2:
        b2 = 1;
        ++h2;
        break;
    case 3:
        b3 = 1;
        ++h3;
        break;
    default:
        return;
    }
    CalcButtonTotals();
}

void TMousePointer::ButtonUp(int button) {
    switch (button) {
    case 1:
        b1 = 0;
        break;
    case 2:
        b2 = 0;
        break;
    case 3:
        b3 = 0;
        break;
    default:
        return;
    }
    CalcButtonTotals();
}

void TMousePointer::Draw() {
    if (GameServices().FullScreen == 0) {
        UpdateCoords();
    }
    if (Active == 0) {
        return;
    }
    if (ParticleList) {
        ParticleList->Draw();
    }
    platform::SetBlend(platform::Blend::Alpha);
    // Rotation applies to both images, while the scale is set only around Image2.
    platform::SetRotation(static_cast<float>(Rotation));
    if (Image2) {
        platform::SetScale(Image2Scale, Image2Scale);
        platform::DrawImage(*Image2, static_cast<float>(x + Image2xoff),
                            static_cast<float>(y + Image2yoff), Image2Frame);
        platform::SetScale(1, 1);
    }
    if (Image) {
        platform::DrawImage(*Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
    } else {
        platform::DrawRect(static_cast<float>(x), static_cast<float>(y), 1, 1);
    }
    platform::SetRotation(0);
    // Runs after rotation is reset, with the pointer position; its return value is ignored.
    if (UserDraw) {
        UserDraw(x, y);
    }
}

void FlushKeysAndMouse() {
    FlushKeys();
    if (GameServices().Mouse) {
        GameServices().Mouse->ClearButtons();
    }
}
