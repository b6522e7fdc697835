#pragma once
// Two-state buttons of the game's menus: toggles (image N / N + "On") and check boxes ("check" /
// "checkOn"). Switching state reloads the button's images and keeps its name and menu sounds.

#include <memory>
#include <string>

class TMenu;
class TButton;

std::shared_ptr<TButton> AddToggleButton(TMenu& menu, int on, const std::string& name);
std::shared_ptr<TButton> AddCheckBox(TMenu& menu, int on, const std::string& name);
void SetToggleState(const TMenu& menu, TButton& button, int on);
void SetCheckBoxState(const TMenu& menu, TButton& button, int on);
