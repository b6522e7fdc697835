#pragma once
// Scripts for the test harness: one command a line, "#" starts a comment. Parsing checks every
// line up front, so a script with a typo fails before the game has done anything.

#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Wait,
        Move,
        Click,
        Tap,
        DoubleClick,
        Down,
        Up,
        Key,
        KeyDown,
        KeyUp,
        Type,
        Press,
        Shot,
        ExpectScreen,
        State,
        Solve,
        Focus,
        Crash,
        Close,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    int x = 0, y = 0;
    int value = 0;       // milliseconds for wait, virtual-key code for keys
    bool right = false;  // click with the right button
    bool gained = false; // focus: true for "gained", false for "lost"
    std::string text;    // type text, button name, file name, screen name
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error; // "" when the whole script is good; else "line N: reason"
};

ScriptParseResult ParseScript(const std::string& source);

// Reads and parses a script file; a missing file is reported like a bad line.
ScriptParseResult LoadScript(const std::string& path);

// Unicode code points of a UTF-8 string (invalid bytes become U+FFFD).
std::vector<int> Utf8CodePoints(const std::string& text);
