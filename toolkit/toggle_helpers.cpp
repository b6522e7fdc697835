#include "toolkit/toggle_helpers.h"

#include "toolkit/button.h"
#include "toolkit/menu.h"

namespace {
void Reload(const TMenu& menu, TButton& button, const std::string& image,
            const std::string& imageMO) {
    // The name, given name and position are saved before Load and put back after it, so the button
    // keeps them whatever Load sets; the menu's sounds are then copied onto it.
    const std::string keptName = button.name;
    const std::string keptGivenName = button.GivenName;
    const float keptX = button.x, keptY = button.y;
    button.Load(image, imageMO, "", "", 0, 0, 1);
    button.SetName(keptName);
    button.GivenName = keptGivenName;
    button.MoveTo(keptX, keptY);
    button.SoundMouseOver = menu.SoundMouseOver;
    button.SoundClick = menu.SoundClick;
}
} // namespace

std::shared_ptr<TButton> AddToggleButton(TMenu& menu, int on, const std::string& name) {
    // A toggle that starts on loads the image named name + "On"; the button name stays name in
    // both states.
    return on ? menu.AddQuick(name + "On", name) : menu.AddQuick(name, name);
}

std::shared_ptr<TButton> AddCheckBox(TMenu& menu, int on, const std::string& name) {
    return on ? menu.AddQuick("checkOn", name) : menu.AddQuick("check", name);
}

void SetToggleState(const TMenu& menu, TButton& button, int on) {
    // The toggle's base image name, as the game spelled it.
    const std::string base = button.GivenName.empty() ? button.name : button.GivenName;
    if (on) {
        Reload(menu, button, base + "On", base + "OnMO");
    } else {
        Reload(menu, button, base, base + "MO");
    }
}

void SetCheckBoxState(const TMenu& menu, TButton& button, int on) {
    if (on) {
        Reload(menu, button, "checkOn", "checkOnMO");
    } else {
        Reload(menu, button, "check", "checkMO");
    }
}
