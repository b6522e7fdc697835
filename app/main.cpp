// Program entry: start-up, the loop driver, and the two ways out.

#include "app/exit_game.h"
#include "app/frame_stats.h"
#include "app/script_runner.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "platform/system.h"
#include "shell/game.h"
#include "shell/music_rotation.h"
#include "shell/screen.h"
#include "shell/script.h"
#include "toolkit/error_report.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {
// Exists only for --script runs; RunLoop steps it before each frame's logic, so the events it
// pushes are read in that frame.
std::unique_ptr<ScriptRunner> Script;

struct CommandLine {
    std::string scriptPath;
    bool ok = true;
};

// Any argument other than "--script FILE", including a final "--script" with no file, prints the
// usage and fails the parse; a repeated --script keeps the last file.
CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            line.scriptPath = argv[++i];
        } else {
            std::cerr << "usage: lattice-marquee [--script FILE]" << std::endl;
            line.ok = false;
        }
    }
    return line;
}

void RunLoop() {
    Game.FixedRateLogic.Init();
    Game.NoTimingTicks = 3;
    while (true) {
        if (Script) {
            Script->Step();
        }
        // Script work happens before FrameBegin, so it is not counted in the frame's time.
        framestats::FrameBegin();
        if (Game.MainLogicLoop() == -1) {
            ExitGame(0);
        }
        Game.ScreenDraw();
        framestats::FrameEnd(Game.CurrentTScreen ? Game.CurrentTScreen->name : "");
        MusicNext(0);
    }
}
} // namespace

int main(int argc, char** argv) {
    // Called first, so startup_to_title_ms also covers argument and script parsing.
    framestats::Start();
    CommandLine line = ParseCommandLine(argc, argv);
    if (!line.ok) {
        return 2;
    }
    if (!line.scriptPath.empty()) {
        ScriptParseResult parsed = LoadScript(line.scriptPath);
        if (!parsed.error.empty()) {
            std::cerr << "script " << parsed.error << std::endl;
            return 2;
        }
        // Scripted runs are repeatable: a virtual clock that moves only with drawn frames.
        platform::UseVirtualClock(1000);
        Script = std::make_unique<ScriptRunner>(std::move(parsed.commands));
    }

    // This first handler logs to the working folder; MainBody installs another under the player's
    // folder once that folder is known.
    platform::InstallCrashHandler("ErrorLog.txt");
    ModuleInitialisation();
    try {
        MainBody();
        RunLoop();
    } catch (const std::exception& error) {
        // Only std::exception is caught here; its report ends the run with status 1.
        ReportError(error);
        ExitGame(1);
    }
    return 0;
}
