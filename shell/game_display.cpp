// The window: creating it in full screen or windowed, switching modes and renderers.

#include "platform/events.h"
#include "platform/render.h"
#include "platform/system.h"
#include "shell/debug_log.h"
#include "shell/game.h"
#include "toolkit/error_report.h"
#include "toolkit/mouse_pointer.h"

#include <algorithm>

namespace {
// Exact string match against the listed versions only. Any other string, including an empty one,
// is accepted.
bool RefusedDirectXVersion(const std::string& version) {
    for (const char* old : {"1.0", "2.0", "3.0", "5.0", "6.0"}) {
        if (version == old) {
            return true;
        }
    }
    return false;
}
} // namespace

void TGame::GraphicsCreate() {
    InitStage = 100;
    // Renderer choice: SDL picks the accelerated renderer for driver 0 and OpenGL for driver 1,
    // falling back to software by itself; the stages keep their numbers for error reports.
    if (Driver == 0) {
        InitStage = 101;
        InitStage = 10101;
        DirectXVersion = GetDirectXVersion();
        if (RefusedDirectXVersion(DirectXVersion)) {
            ShowError("Sorry, you need DirectX V7.0 or higher!", 1);
        }
        InitStage = 102;
    } else {
        InitStage = 106;
    }

    InitStage = 112;
    // Desktop refresh rate and size are read only on the first creation. Later calls from
    // SetDriver keep those values.
    if (FirstTime) {
        FirstTime = 0;
        InitStage = 113;
        DesktopRefreshRate = platform::DesktopRefreshRate();
        platform::DesktopSize(DesktopWidth, DesktopHeight);
    }

    platform::DisplaySettings settings;
    settings.width = ScreenWidth;
    settings.height = ScreenHeight;
    settings.driver = Driver;
    settings.vsync = VSync != 0;
    settings.fullScreen = FullScreen != 0;
    std::string error;
    // Any earlier display is closed first, so the first creation and a driver switch both start
    // from no display.
    platform::CloseDisplay();
    if (FullScreen) {
        InitStage = 114;
        if (platform::OpenDisplay(settings, error)) {
            Depth = 32;
        } else {
            InitStage = 117;
            ForceWindowedMode = 1;
            FullScreen = 0;
            settings.fullScreen = false;
        }
    }
    if (!FullScreen) {
        InitStage = 118;
        if (!platform::OpenDisplay(settings, error)) {
            InitStage = 11801;
            // A failed window is fatal. The message carries size, refresh rate and any platform
            // error text, for example "Cannot create Windowed Mode at 800x600 60Hz".
            throw TGameError("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" +
                             std::to_string(ScreenHeight) + " " +
                             std::to_string(DesktopRefreshRate) + "Hz" +
                             (error.empty() ? std::string() : " (" + error + ")"));
        }
        Depth = 0;
        InitStage = 119;
        WindowHandle = GetActiveWindowSafe();
        InitStage = 131;
        SetWindowCoords();
        SetClientCoords();
        InitStage = 132;
    } else {
        InitStage = 133;
        WindowHandle = GetActiveWindowSafe();
    }
    InitStage = 134;
    platform::FlushEvents();
    InitStage = 135;
    SetPriority();
    InitStage = 136;
    GameRefreshRate = -1;
    InitStage = 137;
    GameRefreshRate = platform::DesktopRefreshRate();
    InitStage = 138;
    SetWindowIconFromGame();
    InitStage = 139;
    DebugLog("renderer: " + platform::RendererName());
}

// Returns 1 or 0 for whether a display is open, not a real handle.
int TGame::GetActiveWindowSafe() {
    return platform::DisplayIsOpen() ? 1 : 0;
}

void TGame::SetWindowCoords() {
    platform::WindowPosition(WindowX, WindowY);
}

void TGame::SetClientCoords() {
    platform::WindowPosition(ClientX, ClientY);
}

// Compares the current position with the WindowX and WindowY stored by SetWindowCoords.
void TGame::RestartTimingIfWindowMoved() {
    if (!platform::DisplayIsOpen()) {
        return;
    }
    int wx = 0, wy = 0;
    platform::WindowPosition(wx, wy);
    if (wx != WindowX || wy != WindowY) {
        // A moved window must not turn the time spent dragging into a burst of ticks.
        FixedRateLogic.Init();
        SetWindowCoords();
        SetClientCoords();
    }
}

// Returns 0 only when full screen is refused because of ForceWindowedMode. Otherwise it returns 1,
// even if the switch fails.
int TGame::ToggleFullScreen() {
    if (FullScreen) {
        FullScreen = 0;
    } else {
        if (ForceWindowedMode) {
            return 0;
        }
        FullScreen = 1;
        platform::ShowSystemPointer(false);
    }
    Mouse->ClearButtons();
    // The window survives the switch, so images and the renderer are kept.
    if (!platform::SetFullScreen(FullScreen != 0) && FullScreen) {
        FullScreen = 0;
        ForceWindowedMode = 1;
    }
    RestoreMouseCoords();
    IniUpdate(1);
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
    return 1;
}

void TGame::RestoreMouseCoords() {
    if (FullScreen) {
        // Clamped only in full screen. For example, x = 1050 on a 1024-wide screen becomes 1023.
        Mouse->x = std::clamp(Mouse->x, 0, ScreenWidth - 1);
        Mouse->y = std::clamp(Mouse->y, 0, ScreenHeight - 1);
    }
    platform::MovePointer(Mouse->x, Mouse->y);
}

void TGame::ToggleVSync() {
    VSync = VSync ? 0 : 1;
    IniUpdate(1);
    SetFlipSync();
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

int TGame::SetDriver(int d) {
    // Any nonzero d selects driver 1. Choosing the current driver returns 0 without recreating the
    // display.
    int wanted = d == 0 ? 0 : 1;
    if (Driver == wanted) {
        return 0;
    }
    Driver = wanted;
    platform::CloseDisplay();
    GraphicsCreate();
    platform::MovePointer(Mouse->x, Mouse->y);
    IniUpdate(1);
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
    FlushKeysAndMouse();
    return 1;
}

void TGame::SetWindowIconFromGame() {
    auto icon = platform::Pixmap::LoadFile(DataPrefix + "data/graphics/icon.png");
    // A missing or unreadable icon file leaves the window icon unchanged.
    if (icon) {
        platform::SetWindowIcon(*icon);
    }
}
