/*
 * Keeps a stack of image buttons that share the menu's mouse-over sound, click sound and shadow,
 * and moves, lays out and runs them as a group. AddNew and its variants place each button at NextY
 * and advance NextY and h. The layout helpers later recompute the bounds from the buttons' own
 * positions. Manage runs every button each tick and records the names of the last button under the
 * pointer and the last clicked, which MouseOver and Clicked compare against.
 */
#include "toolkit/menu.h"

#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/game_services.h"
#include "toolkit/game_sound.h"
#include "toolkit/globals.h"
#include "toolkit/label.h"
#include "toolkit/mouse_pointer.h"

#include <algorithm>

namespace {
std::shared_ptr<TGameSound> LoadMenuSound(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    // An empty name means no sound; otherwise the file is that name plus .wav in the sound folder.
    return TGameSound::Create(GameServices().SoundPath + name + ".wav", 0);
}

} // namespace

std::shared_ptr<TMenu> TMenu::Create(const std::string& soundMO, const std::string& soundClick,
                                     float x, float y, int gap) {
    auto menu = std::make_shared<TMenu>();
    menu->Init(soundMO, soundClick, x, y, gap);
    return menu;
}

void TMenu::Init(const std::string& soundMO, const std::string& soundClick, float newX, float newY,
                 int gap) {
    List.clear();
    x = newX;
    y = newY;
    Gap = gap;
    h = 0;
    // Init can be called again: it empties the list and restarts the layout at y.
    NextY = static_cast<int>(newY);
    AddGap = 0;
    MouseOverName.clear();
    ClickedName.clear();
    SoundMouseOver = LoadMenuSound(soundMO);
    SoundClick = LoadMenuSound(soundClick);
}

// ---- adding ----

void TMenu::GiveMenuSounds(const ButtonPtr& button) const {
    button->SoundMouseOver = SoundMouseOver;
    button->SoundClick = SoundClick;
}

TMenu::ButtonPtr TMenu::DoAddNew(const std::string& image, const std::string& imageMO,
                                 const std::string& name, int cellW, int cellH, int frames) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(image, imageMO, "", "", cellW, cellH, frames);
    button->CentreX(static_cast<float>(NextY));
    GiveMenuSounds(button);
    button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    if (!name.empty()) {
        button->SetName(name);
        button->GivenName = name;
    }
    List.push_back(button);
    return button;
}

TMenu::ButtonPtr TMenu::AddNew(const std::string& image, const std::string& imageMO,
                               const std::string& name, int cellW, int cellH, int frames) {
    auto button = DoAddNew(image, imageMO, name, cellW, cellH, frames);
    IncreaseHeight(button);
    return button;
}

void TMenu::IncreaseHeight(const ButtonPtr& button) {
    IncreaseHeightBy(button->h);
}

void TMenu::IncreaseHeightBy(int height) {
    // NextY always moves by height plus Gap, but h adds Gap only between buttons. Two buttons 40
    // high with Gap 10 give h 90 and NextY 100 below the start.
    NextY += height + Gap;
    h += height;
    if (AddGap) {
        h += Gap;
    }
    AddGap = 1;
}

TMenu::ButtonPtr TMenu::AddQuick(const std::string& image, const std::string& name) {
    // The mouse-over image is the base name with MO appended, as Play and PlayMO.
    return AddNew(image, image + "MO", name, 0, 0, 1);
}

TMenu::ButtonPtr TMenu::AddQuickAuto(const std::string& image, const std::string& name) {
    auto button = AddQuick(image, name);
    // Optional disabled and pressed images are loaded only if files with those suffixes exist.
    if (button->ImageFileExists(image + "_disabled")) {
        button->LoadDisabled(image + "_disabled");
    }
    if (button->ImageFileExists(image + "_down")) {
        button->LoadMouseClick(image + "_down", 200);
    }
    return button;
}

void TMenu::AddPair(const std::string& image1, const std::string& image2, int gap,
                    const std::string& name) {
    auto first = DoAddNew(image1, image1 + "MO", "", 0, 0, 1);
    auto second = DoAddNew(image2, image2 + "MO", "", 0, 0, 1);
    if (!name.empty()) {
        first->GivenName = name + first->GivenName;
        second->GivenName = name + second->GivenName;
        first->SetName(first->GivenName);
        second->SetName(second->GivenName);
    }
    // The second button sits gap pixels right of the first, and the pair takes one line, the
    // height of the taller button.
    second->MoveTo(first->x + static_cast<float>(first->w + gap), second->y);
    IncreaseHeightBy(std::max(first->h, second->h));
}

void TMenu::SetPairX(const std::string& name1, const std::string& name2, float newX) {
    auto first = FindButton(name1);
    auto second = FindButton(name2);
    if (!first) {
        return;
    }
    // Both buttons move by the same offset, so their spacing is kept; a missing second button is
    // skipped, and a missing first does nothing.
    const float by = newX - first->x;
    first->MoveBy(by, 0);
    if (second) {
        second->MoveBy(by, 0);
    }
}

TMenu::ButtonPtr TMenu::FindButton(const std::string& name) const {
    const std::string wanted = UpperName(name);
    for (const auto& button : List) {
        if (button->name == wanted) {
            return button;
        }
    }
    return nullptr;
}

// ---- layout ----

void TMenu::CalcLeft() {
    // With no buttons, x is left at 10000.
    float left = 10000;
    for (const auto& b : List) {
        left = std::min(left, b->x);
    }
    x = left;
}

void TMenu::CalcTop() {
    float top = 10000;
    for (const auto& b : List) {
        top = std::min(top, b->y);
    }
    y = top;
}

int TMenu::CalcWidth() {
    int right = -10000, left = 10000;
    for (const auto& b : List) {
        // Bounds are truncated to int, so fractional positions lose their fraction.
        right = std::max(right, static_cast<int>(b->x + static_cast<float>(b->w)));
        left = std::min(left, static_cast<int>(b->x));
    }
    w = right - left;
    return w;
}

int TMenu::CalcHeight() {
    int bottom = -10000, top = 10000;
    for (const auto& b : List) {
        bottom = std::max(bottom, static_cast<int>(b->y + static_cast<float>(b->h)));
        top = std::min(top, static_cast<int>(b->y));
    }
    h = bottom - top;
    return h;
}

void TMenu::CalcCoords() {
    CalcLeft();
    CalcTop();
}

void TMenu::SetX(float newX) {
    // The left edge is recomputed first so the shift is measured from where the buttons are now:
    // buttons spanning 50 to 250 with SetX(100) all move 50 right.
    CalcLeft();
    const float by = newX - x;
    for (auto& b : List) {
        b->MoveBy(by, 0);
    }
    x = newX;
}

void TMenu::SetY(float newY) {
    CalcTop();
    const float by = newY - y;
    for (auto& b : List) {
        b->MoveBy(0, by);
    }
    y = newY;
}

void TMenu::CentreHoriz() {
    // Integer halving: a menu 301 wide on a screen 800 wide goes to 249.
    SetX(static_cast<float>((ScreenWidth - CalcWidth()) / 2));
}
void TMenu::CentreVert() {
    SetY(static_cast<float>((ScreenHeight - CalcHeight()) / 2));
}

void TMenu::Centre() {
    CentreHoriz();
    CentreVert();
}

void TMenu::MakeColumn(int gap) {
    // Buttons are stacked at x 0, the first at its height plus gap and each later one below the
    // last, then the column is centred on the screen.
    int total = 0;
    for (auto& b : List) {
        total += b->h + gap;
        b->MoveTo(0, static_cast<float>(total));
    }
    Centre();
}

void TMenu::MakeRow(int gap) {
    int total = 0;
    for (auto& b : List) {
        total += b->w + gap;
        b->MoveTo(static_cast<float>(total), 0);
    }
    Centre();
}

void TMenu::StoreOriginalCoords() {
    for (auto& b : List) {
        b->StoreOriginalCoords();
    }
    OX = x;
    OY = y;
}

void TMenu::ScaleMenu(float sx, float sy) {
    for (auto& b : List) {
        b->ScaleX = sx;
        b->ScaleY = sy;
        // Positions scale about the menu corner from ox and oy, so StoreOriginalCoords must run
        // first; with sx 2, a button stored 30 right of the corner ends 60 right.
        b->MoveTo(sx * (b->ox - x) + x, sy * (b->oy - y) + y);
    }
}

// ---- appearance ----

void TMenu::SetShadow(int on, float sx, float sy, float alpha) {
    // Only sets the defaults for buttons added later; ChangeShadow also applies them to existing
    // buttons.
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
}

void TMenu::ResetShadow(int on, float sx, float sy, float alpha) {
    for (auto& b : List) {
        b->SetShadow(on, sx, sy, alpha);
    }
}

void TMenu::ChangeShadow(int on, float sx, float sy, float alpha) {
    SetShadow(on, sx, sy, alpha);
    ResetShadow(on, sx, sy, alpha);
}

void TMenu::SetAlpha(float a) {
    for (auto& b : List) {
        b->Alpha = a;
    }
}

void TMenu::SetButtonCaptionRoundCoords(int round, int roundX, int roundY) {
    for (auto& b : List) {
        if (b->Caption) {
            b->Caption->RoundCoords = round;
            b->Caption->RoundXCoord = roundX;
            b->Caption->RoundYCoord = roundY;
        }
    }
}

// ---- state ----

void TMenu::ClearScale() {
    for (auto& b : List) {
        b->ScaleOnMO = 1;
    }
}

void TMenu::ClearGlow() {
    for (auto& b : List) {
        b->Glow = 0;
    }
}

void TMenu::ClearMouseClick() {
    for (auto& b : List) {
        b->Clicked = 0;
        b->MouseClickCounter = 0;
    }
}

void TMenu::ClearMouseOver() {
    for (auto& b : List) {
        b->MouseOver = 0;
    }
}

void TMenu::ClearStates() {
    ClearGlow();
    ClearMouseClick();
    ClearMouseOver();
    ClearScale();
}

// ---- per frame ----

int TMenu::Manage(float offX, float offY) {
    // While fading or not accepting input, only fixed-glow buttons are updated, and 0 tells the
    // caller no input was handled.
    if (GameServices().Fading() || AcceptInput == 0) {
        ManageFixedGlowOnly();
        return 0;
    }
    if (!GameServices().Mouse || GameServices().Mouse->Active == 0) {
        return 0;
    }
    // Both names are cleared every tick, so they report only this tick; if several buttons match,
    // the last in the list wins.
    MouseOverName.clear();
    ClickedName.clear();
    // By index and holding each button: a callback of a button may change the menu.
    for (size_t i = 0; i < List.size(); ++i) {
        const auto b = List[i];
        b->offx = offX;
        b->offy = offY;
        if (NoSound == 1) {
            b->ManageNoSound();
        } else {
            b->Manage();
        }
        if (b->MouseOver) {
            MouseOverName = b->name;
        }
        if (b->Clicked) {
            ClickedName = b->name;
        }
    }
    return 1;
}

void TMenu::ManageNoSound(float offX, float offY) {
    // The previous setting is put back afterwards, so a menu that already had NoSound keeps it.
    const int saved = NoSound;
    NoSound = 1;
    Manage(offX, offY);
    NoSound = saved;
}

void TMenu::ManageFixedGlowOnly() {
    for (auto& b : List) {
        if (b->FixedGlowOnMO == 1) {
            b->ManageGlow();
        }
    }
}

void TMenu::ManageScaleOnMO() {
    for (auto& b : List) {
        b->ManageScaleOnMO();
    }
}

void TMenu::Draw(float offX, float offY) {
    for (auto& b : List) {
        b->offx = offX;
        b->offy = offY;
        b->Draw();
    }
}

int TMenu::Clicked(const std::string& name) {
    // The asked name is upper-cased before comparing; with ClearClickedName 1, only the first
    // check after a click answers 1.
    if (ClickedName.empty() || UpperName(name) != ClickedName) {
        return 0;
    }
    if (ClearClickedName == 1) {
        ClickedName.clear();
    }
    return 1;
}

int TMenu::MouseOver(const std::string& name) {
    if (MouseOverName.empty() || UpperName(name) != MouseOverName) {
        return 0;
    }
    // With ClearMouseOverName 1, only the first check each tick answers 1.
    if (ClearMouseOverName == 1) {
        MouseOverName.clear();
    }
    return 1;
}

void TMenu::Precache() {
    for (auto& b : List) {
        b->Precache();
    }
}

void TMenu::Kill() {
    // Each button is killed before the list drops its references.
    for (auto& b : List) {
        b->Kill();
    }
    List.clear();
}
