/*
 * Checks the key translation in platform/events.h three ways: SDL keycodes to the numeric key
 * codes the rest of the program uses, the reverse mapping used to inject keys, and key names or
 * decimal strings parsed to codes, where -1 marks a name that is not accepted.
 */
#include "platform/events.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    SDL_Keycode sdl;
    int vk;
};

TEST(KeyTable, MapsSdlKeysToVirtualKeyCodes) {
    // Both Enter keys map to 13, so the mapping is not one to one. Keys with no code, such as
    // volume up and SDLK_UNKNOWN, give 0.
    const KeyCase cases[] = {
        {SDLK_a, 65},       {SDLK_m, 77},        {SDLK_z, 90},        {SDLK_0, 48},
        {SDLK_9, 57},       {SDLK_ESCAPE, 27},   {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13},
        {SDLK_SPACE, 32},   {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_DELETE, 46},
        {SDLK_LEFT, 37},    {SDLK_UP, 38},       {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
        {SDLK_F1, 112},     {SDLK_F10, 121},     {SDLK_F12, 123},     {SDLK_LSHIFT, 160},
        {SDLK_RSHIFT, 161}, {SDLK_LCTRL, 162},   {SDLK_RCTRL, 163},   {SDLK_LALT, 164},
        {SDLK_RALT, 165},   {SDLK_MINUS, 189},   {SDLK_EQUALS, 187},  {SDLK_HOME, 36},
        {SDLK_END, 35},     {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34}, {SDLK_KP_5, 101},
        {SDLK_VOLUMEUP, 0}, {SDLK_UNKNOWN, 0},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(platform::VirtualKeyFromSdlKey(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
    }
}

TEST(KeyTable, InjectedKeysComeBackAsTheSameCode) {
    // Every code that has an SDL key must map back to itself. For 13 the reverse must pick
    // SDLK_RETURN rather than keypad Enter, even though both translate to 13.
    for (int vk = 0; vk < 256; ++vk) {
        int sdl = platform::SdlKeyFromVirtualKey(vk);
        if (sdl != 0) {
            EXPECT_EQ(platform::VirtualKeyFromSdlKey(sdl), vk) << vk;
        }
    }
    EXPECT_EQ(platform::SdlKeyFromVirtualKey(13), SDLK_RETURN);
    EXPECT_EQ(platform::SdlKeyFromVirtualKey(0), 0);
    EXPECT_EQ(platform::SdlKeyFromVirtualKey(255), 0);
}

TEST(KeyNames, NamesAndNumbers) {
    // Names match without regard to case, and bare numbers are taken only from 0 to 255. A single
    // letter such as "F" is that letter's code, not the start of a function key name.
    const std::pair<const char*, int> cases[] = {
        {"ESC", 27},    {"esc", 27},       {"Enter", 13},   {"SPACE", 32},   {"BACKSPACE", 8},
        {"DELETE", 46}, {"LEFT", 37},      {"RIGHT", 39},   {"UP", 38},      {"DOWN", 40},
        {"F1", 112},    {"f10", 121},      {"F12", 123},    {"A", 65},       {"z", 90},
        {"0", 48},      {"9", 57},         {"LSHIFT", 160}, {"RSHIFT", 161}, {"LCTRL", 162},
        {"RCTRL", 163}, {"LALT", 164},     {"RALT", 165},   {"TAB", 9},      {"27", 27},
        {"255", 255},   {"00", 0},         {"256", -1},     {"F13", -1},     {"F0", -1},
        {"", -1},       {"NOSUCHKEY", -1}, {"-1", -1},      {"1x", -1},      {"F", 70},
    };
    for (const auto& [name, vk] : cases) {
        EXPECT_EQ(platform::VirtualKeyFromName(name), vk) << '"' << name << '"';
    }
}

} // namespace
