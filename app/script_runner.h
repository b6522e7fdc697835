#pragma once
// Plays a script against the running game: one step per frame, input delivered as real window
// events, on the virtual clock.

#include "shell/script.h"

#include <string>
#include <vector>

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptCommand> commands);

    // Runs the commands due this frame; called by the loop driver before the frame's logic.
    void Step();

private:
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    int waitUntil_ = 0;
    bool waiting_ = false;
    int releaseButton_ = 0; // a click's button to release on the next frame
    int releaseKey_ = 0;    // a key press's key to release on the next frame
    int heldModifiers_ = 0; // Shift, Ctrl and Alt held by keydown, for the character "key" types
    bool shotPending_ = false;
    std::vector<ScriptCommand> queued_; // steps a command expands into (double click, press)

    bool Execute(const ScriptCommand& command); // false: stop for this frame
    void Fail(const ScriptCommand& command, const std::string& reason);
    void ClickAt(int x, int y, int button);
    bool Press(const ScriptCommand& command);
    void Solve(const ScriptCommand& command);
    void SetFocus(bool gained); // a focus change of the window, as the window system reports it
};
