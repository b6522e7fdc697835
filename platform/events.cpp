// SDL events in the game's terms. One table maps SDL keycodes to virtual-key codes both ways.

#include "platform/events.h"

#include "platform/display_internal.h"
#include "platform/render.h"
#include "platform/utf8.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <iterator>
#include <string_view>

namespace platform {

namespace {

// One row of the two-way key table. Look-ups in either direction walk kKeys from the top and take
// the first match, so the order of rows decides which SDL keycode a shared virtual-key code turns
// back into.
struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Where two SDL keys share a code (Return and keypad Enter), the first is the one injected.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},
    {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_0, 48},
    {SDLK_1, 49},
    {SDLK_2, 50},
    {SDLK_3, 51},
    {SDLK_4, 52},
    {SDLK_5, 53},
    {SDLK_6, 54},
    {SDLK_7, 55},
    {SDLK_8, 56},
    {SDLK_9, 57},
    {SDLK_a, 65},
    {SDLK_b, 66},
    {SDLK_c, 67},
    {SDLK_d, 68},
    {SDLK_e, 69},
    {SDLK_f, 70},
    {SDLK_g, 71},
    {SDLK_h, 72},
    {SDLK_i, 73},
    {SDLK_j, 74},
    {SDLK_k, 75},
    {SDLK_l, 76},
    {SDLK_m, 77},
    {SDLK_n, 78},
    {SDLK_o, 79},
    {SDLK_p, 80},
    {SDLK_q, 81},
    {SDLK_r, 82},
    {SDLK_s, 83},
    {SDLK_t, 84},
    {SDLK_u, 85},
    {SDLK_v, 86},
    {SDLK_w, 87},
    {SDLK_x, 88},
    {SDLK_y, 89},
    {SDLK_z, 90},
    {SDLK_LGUI, 91},
    {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},
    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97},
    {SDLK_KP_2, 98},
    {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},
    {SDLK_KP_5, 101},
    {SDLK_KP_6, 102},
    {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},
    {SDLK_KP_9, 105},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, 112},
    {SDLK_F2, 113},
    {SDLK_F3, 114},
    {SDLK_F4, 115},
    {SDLK_F5, 116},
    {SDLK_F6, 117},
    {SDLK_F7, 118},
    {SDLK_F8, 119},
    {SDLK_F9, 120},
    {SDLK_F10, 121},
    {SDLK_F11, 122},
    {SDLK_F12, 123},
    {SDLK_F13, 124},
    {SDLK_F14, 125},
    {SDLK_F15, 126},
    {SDLK_F16, 127},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_LSHIFT, 160},
    {SDLK_RSHIFT, 161},
    {SDLK_LCTRL, 162},
    {SDLK_RCTRL, 163},
    {SDLK_LALT, 164},
    {SDLK_RALT, 165},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// A name accepted by VirtualKeyFromName ahead of its letter, function-key and number rules. Names
// are stored upper-case because the look-up upper-cases its input first, and two names may share a
// code (ESC and ESCAPE both give 27).
struct KeyName {
    std::string_view name;
    int vk;
};

constexpr KeyName kNames[] = {
    {"ESC", 27},      {"ESCAPE", 27}, {"ENTER", 13},    {"RETURN", 13},  {"SPACE", 32},
    {"BACKSPACE", 8}, {"TAB", 9},     {"DELETE", 46},   {"INSERT", 45},  {"HOME", 36},
    {"END", 35},      {"PAGEUP", 33}, {"PAGEDOWN", 34}, {"LEFT", 37},    {"UP", 38},
    {"RIGHT", 39},    {"DOWN", 40},   {"LSHIFT", 160},  {"RSHIFT", 161}, {"LCTRL", 162},
    {"RCTRL", 163},   {"LALT", 164},  {"RALT", 165},    {"MINUS", 189},  {"EQUALS", 187},
};

// Keys that the line editor also reads from the typed-character queue.
bool QueuesCharacter(int vk) {
    // Codes 8, 13 and 27 are Backspace, Return or keypad Enter, and Escape in kKeys. Their key
    // presses are followed by a KeyChar carrying the same code, so a reader of KeyChar events
    // alone still sees them.
    return vk == 8 || vk == 13 || vk == 27;
}

// First-in first-out queue of translated events. One SDL event can yield several game events (a
// key press gives KeyDown plus KeyChar, a text event gives one KeyChar per code point), so
// PollEvent hands them out one at a time from here before asking SDL for more.
std::deque<Event> pending;

// std::clamp requires low <= high; taking max(low, high) keeps that true when the logical size is
// zero. For example, width 0 gives the range 0..0 rather than 0..-1, so the result is then low.
int ClampTo(int value, int low, int high) {
    return std::clamp(value, low, std::max(low, high));
}

Event MouseEvent(Event::Kind kind, int x, int y) {
    Event event;
    event.kind = kind;
    // Positions in the letterbox bars are pulled onto the edge of the logical screen.
    event.x = ClampTo(x, 0, LogicalWidth() - 1);
    event.y = ClampTo(y, 0, LogicalHeight() - 1);
    return event;
}

// SDL's left, right and middle buttons become 1, 2 and 3. Any other button returns 0, which
// Translate uses to drop the event.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

// Inverse of GameButton for injected events. Any value other than 2 or 3, including 0, becomes the
// left button.
Uint8 SdlButton(int button) {
    switch (button) {
    case 2:
        return SDL_BUTTON_RIGHT;
    case 3:
        return SDL_BUTTON_MIDDLE;
    default:
        return SDL_BUTTON_LEFT;
    }
}

void QueueKey(const SDL_KeyboardEvent& key) {
    // Keys missing from kKeys give 0 and produce nothing at all: no KeyDown, no KeyUp and no
    // KeyChar.
    int vk = VirtualKeyFromSdlKey(key.keysym.sym);
    if (vk == 0) {
        return;
    }
    Event event;
    if (key.type == SDL_KEYUP) {
        event.kind = Event::Kind::KeyUp;
        event.key = vk;
        pending.push_back(event);
        return;
    }
    // Held keys repeat characters but count as one press.
    if (!key.repeat) {
        event.kind = Event::Kind::KeyDown;
        event.key = vk;
        pending.push_back(event);
    }
    // This runs for repeats too. Holding Backspace therefore gives one KeyDown but a KeyChar of 8
    // for each repeat, so a line editor deletes repeatedly while the game sees a single press.
    if (QueuesCharacter(vk)) {
        Event character;
        character.kind = Event::Kind::KeyChar;
        character.character = vk;
        pending.push_back(character);
    }
}

void QueueText(const char* text) {
    // One KeyChar per code point decoded from SDL's null-terminated text, so a character written
    // in several bytes still gives a single event.
    for (uint32_t code : utf8::Decode(text)) {
        Event event;
        event.kind = Event::Kind::KeyChar;
        event.character = static_cast<int>(code);
        pending.push_back(event);
    }
}

// Returns 0 when there is no active window; window events are then compared against 0.
Uint32 WindowId() {
    SDL_Window* window = detail::ActiveWindow();
    return window ? SDL_GetWindowID(window) : 0;
}

// Only the close request and focus changes become events; resizing, moving and every other window
// event is ignored.
void QueueWindowEvent(const SDL_WindowEvent& window) {
    if (window.windowID != WindowId()) {
        return; // another window, such as a message box
    }
    Event event;
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        event.kind = Event::Kind::Close;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        event.kind = Event::Kind::Suspend;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        event.kind = Event::Kind::Resume;
        break;
    default:
        return;
    }
    pending.push_back(event);
}

// Mouse positions arrive already in logical coordinates: SDL's renderer maps them while the
// logical size is set.
void Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        pending.push_back(MouseEvent(Event::Kind::MouseMove, e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = GameButton(e.button.button);
        if (button == 0) {
            break;
        }
        Event event = MouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown
                                                               : Event::Kind::MouseUp,
                                 e.button.x, e.button.y);
        event.button = button;
        pending.push_back(event);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports y with the opposite sign, so it is negated to keep one
        // direction: a flipped y of 1 becomes -1 steps. Horizontal motion is ignored, so a purely
        // sideways scroll (y of 0) queues nothing.
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (steps != 0) {
            Event event;
            event.kind = Event::Kind::MouseWheel;
            event.wheel = steps;
            pending.push_back(event);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        QueueKey(e.key);
        break;
    case SDL_TEXTINPUT:
        QueueText(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        QueueWindowEvent(e.window);
        break;
    case SDL_QUIT: { // a termination signal: treated like closing the window
        Event event;
        event.kind = Event::Kind::Close;
        pending.push_back(event);
        break;
    }
    default:
        break;
    }
}

// Addresses the event to the active window's ID so that QueueWindowEvent accepts it when it comes
// back through SDL's queue.
SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = which;
    return e;
}

// Any kind other than MouseDown is built as a release. The caller passes window coordinates,
// because SDL maps mouse positions to logical ones again when the event is read back.
SDL_Event MouseButtonEvent(const Event& event, int wx, int wy) {
    SDL_Event e{};
    bool down = event.kind == Event::Kind::MouseDown;
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = SdlButton(event.button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = wx;
    e.button.y = wy;
    return e;
}

// The scancode is derived from the keycode so that code reading either field sees the same key.
// Keypad Enter shares 13 with Return, so an injected 13 always arrives as Return.
SDL_Event KeyEvent(const Event& event) {
    SDL_Event e{};
    bool down = event.kind == Event::Kind::KeyDown;
    SDL_Keycode sym = SdlKeyFromVirtualKey(event.key);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    return e;
}

// Returns false for what has no SDL form: None, keys without an SDL keycode, and characters that
// are zero, negative or do not encode. The position is converted for every kind, but only mouse
// events use it.
bool ToSdlEvent(const Event& event, SDL_Event& e) {
    int wx = 0, wy = 0;
    LogicalToWindow(event.x, event.y, wx, wy);
    switch (event.kind) {
    case Event::Kind::MouseMove:
        e = SDL_Event{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = WindowId();
        e.motion.x = wx;
        e.motion.y = wy;
        return true;
    case Event::Kind::MouseDown:
    case Event::Kind::MouseUp:
        e = MouseButtonEvent(event, wx, wy);
        return true;
    case Event::Kind::MouseWheel:
        e = SDL_Event{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = WindowId();
        e.wheel.y = event.wheel;
        e.wheel.preciseY = static_cast<float>(event.wheel);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        return true;
    case Event::Kind::KeyDown:
    case Event::Kind::KeyUp:
        if (SdlKeyFromVirtualKey(event.key) == 0) {
            return false;
        }
        e = KeyEvent(event);
        return true;
    case Event::Kind::KeyChar: {
        std::string text = utf8::Encode(static_cast<uint32_t>(event.character));
        if (event.character <= 0 || text.empty()) {
            return false;
        }
        e = SDL_Event{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // SDL_strlcpy cuts the text to the event's fixed buffer and terminates it.
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        return true;
    }
    case Event::Kind::Close:
        e = WindowEvent(SDL_WINDOWEVENT_CLOSE);
        return true;
    case Event::Kind::Suspend:
        e = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        return true;
    case Event::Kind::Resume:
        e = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        return true;
    case Event::Kind::None:
        break;
    }
    return false;
}

} // namespace

// SDL is drained only while pending is empty, so already translated events come out first and in
// order. For example, a key press yields its KeyDown on one call and its KeyChar on the next
// without touching SDL.
bool PollEvent(Event& event) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return false;
    }
    SDL_Event e;
    while (pending.empty() && SDL_PollEvent(&e)) {
        Translate(e);
    }
    if (pending.empty()) {
        return false;
    }
    event = pending.front();
    pending.pop_front();
    return true;
}

// A termination signal or the window's close button, still in SDL's queue.
static bool CloseRequestQueued() {
    if (SDL_HasEvent(SDL_QUIT)) {
        return true;
    }
    SDL_Event events[64];
    // Peeks at most 64 window events; SDL_PEEKEVENT leaves them queued for the flush that
    // FlushEvents runs next.
    const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) {
            return true;
        }
    }
    return false;
}

// Flushing drops input, never a request to close: a termination signal that arrives while the
// game is still setting up its display must still end it.
void FlushEvents() {
    // Notes a Close already in pending, then pumps SDL and checks its queue so that requests not
    // yet translated are found too. After everything is discarded, one Close is queued again,
    // however many were found.
    bool closeRequested = false;
    for (const Event& event : pending) {
        closeRequested = closeRequested || event.kind == Event::Kind::Close;
    }
    pending.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_PumpEvents();
        closeRequested = closeRequested || CloseRequestQueued();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    if (closeRequested) {
        Event close;
        close.kind = Event::Kind::Close;
        pending.push_back(close);
    }
}

// Turns the event into SDL's types and window coordinates, so it returns through Translate exactly
// like real input. Events for which ToSdlEvent returns false are dropped.
void PushEvent(const Event& event) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    SDL_Event e;
    if (ToSdlEvent(event, e)) {
        SDL_PushEvent(&e);
    }
}

int VirtualKeyFromSdlKey(int sdlKeycode) {
    for (const KeyPair& pair : kKeys) {
        if (pair.sdl == sdlKeycode) {
            return pair.vk;
        }
    }
    return 0;
}

// First match wins, so 13 returns SDLK_RETURN, never keypad Enter; the result is 0 when no row has
// the code.
int SdlKeyFromVirtualKey(int vk) {
    for (const KeyPair& pair : kKeys) {
        if (pair.vk == vk) {
            return pair.sdl;
        }
    }
    return 0;
}

// Rules are tried in this order: named keys, then a single letter or digit, then F with one or two
// digits, then a decimal code of up to three digits. Case is ignored, so "esc" and "Esc" both give
// 27.
int VirtualKeyFromName(const std::string& name) {
    std::string upper;
    std::transform(name.begin(), name.end(), std::back_inserter(upper),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const KeyName& entry : kNames) {
        if (entry.name == upper) {
            return entry.vk;
        }
    }
    if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) {
        // Gives the upper-cased character's value: "a" gives 65, the code of SDLK_a in kKeys, and
        // "7" gives 55. Single digits therefore never reach the number rule below.
        return upper[0]; // A-Z and 0-9 are their own codes
    }
    // At most three characters keep std::stoi in range. F1 to F12 map to 112 to 123 as in kKeys,
    // so "F10" gives 111 + 10 = 121. "F0" or "F13" return -1 here instead of trying later rules.
    if (upper.size() >= 2 && upper[0] == 'F' &&
        std::all_of(upper.begin() + 1, upper.end(), ::isdigit) && upper.size() <= 3) {
        int number = std::stoi(upper.substr(1));
        if (number >= 1 && number <= 12) {
            return 111 + number;
        }
        return -1;
    }
    // Up to three digits, so std::stoi cannot overflow. "255" gives 255, while "256" or "999" give
    // -1, and a leading zero is accepted: "08" gives 8.
    if (!upper.empty() && upper.size() <= 3 && std::all_of(upper.begin(), upper.end(), ::isdigit)) {
        int number = std::stoi(upper);
        return number <= 255 ? number : -1;
    }
    return -1;
}

} // namespace platform
