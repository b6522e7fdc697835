// The script harness: plays a script against the real game, one command a line, "#" starts a
// comment. Input goes through the window system's own queue; the clock is virtual (it starts at
// 1000 ms and moves 16 ms per drawn frame).
//
//   wait MS              run frames until MS milliseconds of virtual time have passed
//   move X Y             pointer to logical (X, Y)
//   click X Y [right]    move, press, one frame, release (left button unless "right")
//   tap X Y [N]          move, then press and release (N times, default once) all in one batch
//                        of events, as touchpads and remote desktops send quick taps
//   dclick X Y           two clicks 100 ms apart
//   down X Y / up        press / release the left button (a drag is down, moves, up)
//   key K                press and release K (a virtual-key code or a name: ESC, ENTER, F10, A
//                        ...); a printable key also types its character, as a keyboard does
//                        ("a", or "A" while Shift is held by keydown)
//   keydown K / keyup K  hold / release a key (no character: "keydown A", "type a", "keyup A"
//                        spells a key press out)
//   type TEXT            the rest of the line as typed characters
//   press NAME           click the centre of the visible, active button called NAME
//   shot FILE            write the next drawn frame as a PNG
//   expect-screen NAME   fail unless the current screen is NAME
//   state FILE           write the game state as JSON
//   solve                apply the mode's hint until the puzzle is finished (at most 500 times)
//   focus lost           the window goes to the background: the window system's focus-lost event,
//                        and the window no longer counts as the foreground window
//   focus gained         the window comes back: the focus-gained event, foreground again
//   crash                end the process at once with status 3, as a crash would: no exit steps,
//                        so no good-exit marker and no settings saved
//   crash abort          the same through abort(), as a failed check or std::terminate ends
//   crash segfault       the same through a segmentation fault signal
//   close                a close request, as the window's close button or SIGTERM at logout send
//                        it: the game fades out and exits by itself, whatever state it is in
//   quit                 leave through the normal exit
//
// Exit status: 0 when the script ran to its end (or quit), 2 when a command failed, 1 after a
// fatal error report, 3 after "crash".

#include "app/script_runner.h"

#include "app/exit_game.h"
#include "app/frame_stats.h"
#include "app/game_state_json.h"
#include "app/ui_lookup.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/render.h"
#include "shell/frame_hooks.h"
#include "shell/game.h"
#include "shell/screen.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {
using Kind = ScriptCommand::Kind;
using EventKind = platform::Event::Kind;

void Push(EventKind kind, int x = 0, int y = 0, int button = 0, int key = 0, int character = 0) {
    platform::Event event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = button;
    event.key = key;
    event.character = character;
    platform::PushEvent(event);
}

constexpr int ShiftBit = 1, CommandBit = 2; // Shift; Ctrl or Alt

int ModifierBit(int key) {
    switch (key) {
    case VK::LShift:
    case VK::RShift:
        return ShiftBit;
    case VK::LCtrl:
    case VK::RCtrl:
    case VK::LAlt:
    case VK::RAlt:
        return CommandBit;
    default:
        return 0;
    }
}

// The character a keyboard types with the key, as the window system's text event brings it: a
// letter (upper case under Shift), a digit, a space, "-" or "="; none under Ctrl or Alt, and none
// for other keys or for Shift with a key that is not a letter (that depends on the layout: a
// script types it with "type"). Enter, Backspace and Escape reach the character queue already.
int TypedCharacter(int key, int modifiers) {
    bool letter = key >= 'A' && key <= 'Z';
    if ((modifiers & CommandBit) != 0 || ((modifiers & ShiftBit) != 0 && !letter)) {
        return 0;
    }
    if (letter) {
        return (modifiers & ShiftBit) != 0 ? key : key - 'A' + 'a';
    }
    if ((key >= '0' && key <= '9') || key == VK::Space) {
        return key;
    }
    return key == VK::Minus ? '-' : key == VK::Equals ? '=' : 0;
}

std::string Upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}
} // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& reason) {
    std::cerr << "script line " << command.line << ": " << reason << std::endl;
    ExitGame(2);
}

void ScriptRunner::ClickAt(int x, int y, int button) {
    Push(EventKind::MouseMove, x, y);
    Push(EventKind::MouseDown, x, y, button);
    releaseButton_ = button;
}

void ScriptRunner::Step() {
    int now = platform::MilliSecs();
    if (releaseButton_ != 0) {
        Push(EventKind::MouseUp, 0, 0, releaseButton_);
        releaseButton_ = 0;
    }
    if (releaseKey_ != 0) {
        Push(EventKind::KeyUp, 0, 0, 0, releaseKey_);
        releaseKey_ = 0;
    }
    if (shotPending_) {
        return; // the frame with the screenshot has not been drawn yet
    }
    if (waiting_) {
        if (now - waitUntil_ < 0) {
            return;
        }
        waiting_ = false;
    }
    while (true) {
        ScriptCommand command;
        if (!queued_.empty()) {
            command = queued_.front();
            queued_.erase(queued_.begin());
        } else if (next_ < commands_.size()) {
            command = commands_[next_++];
        } else {
            ExitGame(0);
        }
        if (!Execute(command)) {
            return;
        }
    }
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    switch (command.kind) {
    case Kind::Wait:
        waiting_ = true;
        waitUntil_ = platform::MilliSecs() + command.value;
        return false;
    case Kind::Move:
        Push(EventKind::MouseMove, command.x, command.y);
        return true;
    case Kind::Click:
        ClickAt(command.x, command.y, command.right ? 2 : 1);
        return false;
    case Kind::Tap:
        Push(EventKind::MouseMove, command.x, command.y);
        for (int tap = 0; tap < command.value; ++tap) {
            Push(EventKind::MouseDown, command.x, command.y, 1);
            Push(EventKind::MouseUp, command.x, command.y, 1);
        }
        return false;
    case Kind::DoubleClick: {
        ScriptCommand click = command;
        click.kind = Kind::Click;
        ScriptCommand pause = command;
        pause.kind = Kind::Wait;
        pause.value = 84; // the click itself takes one 16 ms frame: presses 100 ms apart
        queued_.insert(queued_.begin(), {click, pause, click});
        return true;
    }
    case Kind::Down:
        Push(EventKind::MouseMove, command.x, command.y);
        Push(EventKind::MouseDown, command.x, command.y, 1);
        return true;
    case Kind::Up:
        Push(EventKind::MouseUp, 0, 0, 1);
        return true;
    case Kind::Key:
        Push(EventKind::KeyDown, 0, 0, 0, command.value);
        if (int character = TypedCharacter(command.value, heldModifiers_); character != 0) {
            Push(EventKind::KeyChar, 0, 0, 0, 0, character);
        }
        releaseKey_ = command.value;
        return false;
    case Kind::KeyDown:
        Push(EventKind::KeyDown, 0, 0, 0, command.value);
        heldModifiers_ |= ModifierBit(command.value);
        return true;
    case Kind::KeyUp:
        Push(EventKind::KeyUp, 0, 0, 0, command.value);
        heldModifiers_ &= ~ModifierBit(command.value);
        return true;
    case Kind::Type:
        for (int code : Utf8CodePoints(command.text)) {
            Push(EventKind::KeyChar, 0, 0, 0, 0, code);
        }
        return false;
    case Kind::Press:
        return Press(command);
    case Kind::Shot: {
        shotPending_ = true;
        std::string path = command.text;
        BeforeFlipHook = [this, path, command] {
            shotPending_ = false;
            framestats::MarkScreenshotFrame();
            auto pixmap = platform::GrabPixmap(0, 0, ScreenWidth, ScreenHeight);
            if (!pixmap || !pixmap->SavePng(path)) {
                Fail(command, "cannot write screenshot '" + path + "'");
            }
        };
        return false;
    }
    case Kind::ExpectScreen: {
        std::string name = Game.CurrentTScreen ? Game.CurrentTScreen->name : "";
        if (name != command.text) {
            Fail(command, "expected screen '" + command.text + "' but it is '" + name + "'");
        }
        return true;
    }
    case Kind::State: {
        std::ofstream out(command.text, std::ios::binary | std::ios::trunc);
        out << GameStateJson();
        if (!out) {
            Fail(command, "cannot write state file '" + command.text + "'");
        }
        return true;
    }
    case Kind::Solve:
        Solve(command);
        return false;
    case Kind::Focus:
        SetFocus(command.gained);
        return false;
    case Kind::Crash:
        std::cerr.flush();
        if (command.text == "abort") {
            std::abort();
        }
        if (command.text == "segfault") {
            std::raise(SIGSEGV);
        }
        std::_Exit(3);
    case Kind::Close:
        Push(EventKind::Close);
        return false;
    case Kind::Quit:
        ExitGame(0);
    }
    return true;
}

bool ScriptRunner::Press(const ScriptCommand& command) {
    std::string error;
    auto target = FindPressableButton(Upper(command.text), error);
    if (!target) {
        Fail(command, error);
    }
    ClickAt(target->x, target->y, 1);
    return false;
}

void ScriptRunner::SetFocus(bool gained) {
    Push(gained ? EventKind::Resume : EventKind::Suspend);
    if (gained) {
        WindowForegroundHook = nullptr;
    } else {
        WindowForegroundHook = [] { return false; };
    }
}

void ScriptRunner::Solve(const ScriptCommand& command) {
    std::string error;
    if (!SolveCurrentPuzzle(500, error)) {
        Fail(command, error);
    }
}
