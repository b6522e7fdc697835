#pragma once
// Window and input events, already translated to the game's terms: virtual-key codes, logical
// pointer coordinates (0-1023, 0-767) and typed character codes.

#include <string>

namespace platform {

struct Event {
    enum class Kind {
        None,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        KeyDown,
        KeyUp,
        KeyChar,
        Close,   // the window's close request
        Suspend, // the window went to the background
        Resume   // the window came back to the foreground
    };
    Kind kind = Kind::None;
    int x = 0, y = 0;  // pointer position (mouse events), logical coordinates
    int button = 0;    // 1 left, 2 right, 3 middle
    int key = 0;       // virtual-key code (KeyDown / KeyUp)
    int character = 0; // Unicode code point (KeyChar)
    int wheel = 0;     // wheel steps (MouseWheel)
};

// Next pending event; false when none is waiting. Needs the display (SDL video) to be open.
bool PollEvent(Event& event);

// Discards every pending event.
void FlushEvents();

// Puts an event into the window system's queue as if it came from the user (the script harness
// uses this, so scripted input takes the same path as real input). Pointer positions are logical.
void PushEvent(const Event& event);

// Virtual-key code for an SDL keycode (0 when the key has no code). Exposed for tests.
int VirtualKeyFromSdlKey(int sdlKeycode);

// SDL keycode for a virtual-key code (0 when none); used when the harness injects keys.
int SdlKeyFromVirtualKey(int vk);

// Virtual-key code for a key name of the script harness ("ESC", "F10", "A", "LSHIFT", ...) or a
// decimal number; -1 when unknown.
int VirtualKeyFromName(const std::string& name);

} // namespace platform
