// The per-frame order of the game: logic ticks, window events, framework keys, screen changes and
// drawing.

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/render.h"
#include "shell/frame_hooks.h"
#include "shell/game.h"
#include "shell/pause_claim.h"
#include "shell/profile.h"
#include "shell/screen.h"
#include "toolkit/error_report.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <cmath>

int TGame::MainLogicLoop() {
    if (!Fast) {
        RestartTimingIfWindowMoved();
    }
    FixedRateLogic.Calc(Fast != 0, VSync == 1);
    if (NoTiming) {
        FixedRateLogic.NumTicks = NoTimingTicks;
    }
    LogicTime.Start();
    // NumTicks can be fractional. Whole ticks run with Delta 1, then the rest runs as one partial
    // tick. For example, 2.4 gives two ticks of 1 and one of 0.4.
    int wholeTicks = static_cast<int>(std::floor(FixedRateLogic.NumTicks));
    for (int i = 1; i <= wholeTicks; ++i) {
        FixedRateLogic.SetDelta(1.0f);
        if (LogicWrapper() == -1) {
            // Returning -1 early skips LogicTime.Calc for this frame.
            return -1;
        }
    }
    double rest = std::fmod(FixedRateLogic.NumTicks, 1.0);
    if (rest > 0) {
        FixedRateLogic.SetDelta(static_cast<float>(rest));
        if (LogicWrapper() == -1) {
            return -1;
        }
    }
    LogicTime.Calc();
    return 1;
}

// Each tick reads input and window state before the fade and screen logic. While paused or
// suspended, only the exit fade advances.
int TGame::LogicWrapper() {
    Mouse->ClearMouseHit();
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    if (InstantExit) {
        return -1;
    }
    if (Paused || Suspended) {
        ManageExitFade();
        return 0;
    }
    GameFade.Manage();
    // During a fade the screen runs only if the fade allows animation.
    if (!GameFade.Active || GameFade.AllowAnim) {
        ScreenChange();
        if (CurrentTScreen) {
            CurrentTScreen->Logic();
        }
    }
    return 1;
}

int TQuorvantaGame::LogicWrapper() {
    Mouse->ClearMouseHit();
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    CheckCommandQForMac();
    if (InstantExit) {
        return -1;
    }
    // In the first five seconds the game keeps running even when it starts in the background.
    if (platform::MilliSecs() - StartTime > 5000 && (Paused || Suspended)) {
        ManageExitFade();
        return 0;
    }
    GameFade.Manage();
    if (!GameFade.Active || GameFade.AllowAnim) {
        ScreenChange();
        if (ClickMouse) {
            ClickMouse->UpdateMouseClicks();
        }
        if (CurrentTScreen) {
            CurrentTScreen->Logic();
        }
        // With Fade at 0, a fade that finished during this Logic call changes the screen in the
        // same tick rather than the next.
        if (Fade == 0) {
            ScreenChange();
        }
    }
    return 1;
}

bool TGame::NextEvent(platform::Event& event) {
    // A held-back event is returned before polling, so events keep their order.
    if (HeldBackEvent) {
        event = *HeldBackEvent;
        HeldBackEvent.reset();
        return true;
    }
    return platform::PollEvent(event);
}

void TGame::DoPeekEvent() {
    using Kind = platform::Event::Kind;
    platform::Event event;
    unsigned changedThisTick = 0; // one bit per mouse button pressed or released in this tick
    while (NextEvent(event)) {
        if (event.kind == Kind::MouseDown || event.kind == Kind::MouseUp) {
            // Buttons 1 to 7 map to one bit each; for example, button 1 is bit value 2. Other
            // button numbers map to 0 and are never held back.
            const unsigned button = event.button > 0 && event.button < 8 ? 1u << event.button : 0;
            if ((changedThisTick & button) != 0) {
                // The button already went down or up in this tick: a tap (touchpads and remote
                // desktops send press and release at once) or two presses in one batch. This
                // event and those after it wait for the next tick, so every press is seen held
                // for a tick and every release seen, as with a slow click.
                HeldBackEvent = event;
                break;
            }
            changedThisTick |= button;
        }
        switch (event.kind) {
        case Kind::MouseMove:
            Mouse->x = event.x;
            Mouse->y = event.y;
            break;
        case Kind::MouseDown:
            Mouse->ClearMouseHit();
            Mouse->x = event.x;
            Mouse->y = event.y;
            Mouse->ButtonDown(event.button);
            break;
        case Kind::MouseUp:
            Mouse->ButtonUp(event.button);
            break;
        case Kind::MouseWheel:
            Mouse->z += event.wheel;
            break;
        case Kind::KeyDown:
            // Keys outside 1..255 are ignored. KeyHits counts every press, so two presses in one
            // tick give 2.
            if (event.key > 0 && event.key < 256) {
                KeysDown[event.key] = 1;
                KeyHits[event.key] += 1;
            }
            break;
        case Kind::KeyUp:
            if (event.key > 0 && event.key < 256) {
                KeysDown[event.key] = 0;
            }
            break;
        case Kind::KeyChar:
            CharQueue.Push(event.character);
            break;
        case Kind::Close:
            TerminatedEvent = 1;
            break;
        case Kind::Suspend:
            SuspendedEvent = 1;
            break;
        case Kind::Resume:
            SuspendedEvent = 0;
            break;
        case Kind::None:
            break;
        }
    }
    bool foreground = WindowForegroundHook ? WindowForegroundHook() : platform::WindowHasFocus();
    // A windowed game that is in the foreground again leaves suspension even without a Resume
    // event.
    if (!FullScreen && Suspended && SuspendedEvent && foreground) {
        SuspendedEvent = 0;
    }
}

// Returns 1 when there is no close request or when TerminatedUserFunction returns nonzero.
// Otherwise it saves the profile and returns -1.
int TGame::GameTerminated() {
    if (!TerminatedEvent) {
        return 1;
    }
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) {
        return 1;
    }
    InstantExit = 1;
    SaveProfileIfPlaying();
    return -1;
}

void TGame::StartExitFade() {
    DestinationTScreen = ExitScreen;
    if (GameFade.Active && !GameFade.Out) {
        // A screen still fading in gives way: a fade-in never changes screen, so the close
        // would be lost.
        GameFade.Finish();
    }
    if (!GameFade.Active) {
        GameFade.Init(FadeTime, 1, MusicChannel, 1, 0, nullptr);
    }
    // A fade-out already under way now ends at the exit screen instead of its own destination.
}

// While paused or in the background the screens stand still, but the exit fade does not.
void TGame::ManageExitFade() {
    // Acts only on a fade-out toward the exit screen.
    if (DestinationTScreen != ExitScreen || !GameFade.Out) {
        return;
    }
    if (GameFade.Active) {
        GameFade.Manage();
    }
    ScreenChange(); // acts once the fade is done (Escape may have finished it at once)
}

int TGame::CheckWindow() {
    if (GameTerminated() == -1) {
        return -1;
    }
    // On suspend the game pauses if configured to. If it is not paused, it stores and switches off
    // music and speech, and that stored state is restored on resume.
    if (SuspendedEvent && !Suspended) {
        if ((PauseOnLossOfFocus || (PauseOnLossOfFullScreenFocus && FullScreen)) && !Paused) {
            Paused = 1;
            Pause();
        }
        if (!Paused) {
            PausedMusicState = Music;
            PausedSpeechState = Speech;
            if (Music) {
                MusicOff();
            }
            if (Speech) {
                SpeechOff();
            }
            if (PausedUserFunction) {
                PausedUserFunction();
            }
        }
        Suspended = 1;
        if (UserSuspendFunction) {
            UserSuspendFunction();
        }
    } else if (Suspended && !SuspendedEvent) {
        if (!Paused) {
            if (PausedMusicState) {
                MusicOn();
            }
            if (PausedSpeechState) {
                SpeechOn();
            }
            SetPriority();
        }
        // Restarts the tick timing so time spent suspended does not become a burst of ticks.
        FixedRateLogic.Init();
        Suspended = 0;
        if (UserResumeFunction) {
            UserResumeFunction();
        }
        FlushKeysAndMouse();
    }
    if (!Suspended && !Paused) {
        // A one-shot track that ended is marked stopped, which keeps MusicOn from resuming it.
        if (Music && !MusicLooped && MusicChannelFinished()) {
            MusicStopped = 1;
        }
        if (Speech && SpeechChannelFinished()) {
            SpeechStopped = 1;
        }
        MusicFadeInManage();
        MusicFadeOutManage();
    }
    if (Suspended) {
        platform::Delay(1);
    }
    return 1;
}

int TGame::ReadKeys() {
    const bool typingClaimsPauseKey = TakePauseKeyClaim();
    if (CheckWindow() == -1) {
        // With FadeOnExit 1, a close request becomes an exit fade. The InstantExit set by
        // GameTerminated is cleared so ticks continue until ScreenChange reaches ExitScreen.
        if (FadeOnExit == 1) {
            InstantExit = 0;
            StartExitFade();
        } else {
            return -1;
        }
    }
    // While paused, a hit on mouse button 1 unpauses.
    if (Paused && Mouse->GetMh(1)) {
        TogglePause();
    }
    // BlockKeys stops all key handling below. The close request and the pause click above still
    // work.
    if (BlockKeys) {
        return 0;
    }
    if (typingClaimsPauseKey) {
        GameKeyHit('P'); // this press is a letter: it must not pause once the claim ends
    } else if (!IgnorePauseKey && GameKeyHit('P')) {
        TogglePause();
    }
    if (GameKeyHit(VK::Escape)) {
        // Escape order: end a running fade, or else unpause, or else start a fade-out to the
        // screen's escape destination. With IgnoreEscapeKey, the hit is left for the screen.
        if (GameFade.Active) {
            if (!GameFade.Out) {
                GameFade.FadeInAborted = 1;
                GameFade.AbortKey = 0;
            }
            GameFade.Finish();
        } else if (Paused) {
            Paused = 0;
            UnPause();
            FlushKeysAndMouse();
        } else if (!IgnoreEscapeKey) {
            EscapeSoundPlay();
            int length = CurrentTScreen ? CurrentTScreen->SetEscDestination() : 0;
            // With FadeMusic 0, the music is left out of this one fade. The flag is then set back
            // to 1.
            GameFade.Init(length != 0 ? length : FadeTime, 1, FadeMusic ? MusicChannel : nullptr, 1,
                          0, nullptr);
            FadeMusic = 1;
        } else {
            KeyHits[VK::Escape] = 1;
        }
    }
    // Alt+Enter, and F11 as in other Linux games.
    if (((GameKeyDown(VK::LAlt) || GameKeyDown(VK::RAlt)) && GameKeyDown(VK::Enter)) ||
        GameKeyHit(VK::F11)) {
        ToggleFullScreen();
        FlushKeys();
    }
    if (!IgnoreFrameworkKeys) {
        FrameworkHotKeys();
    }
    if (!IgnoreDebugKey && GameKeyHit('D')) {
        Debug = Debug ? 0 : 1;
        if (Debug) {
            DebugReset();
            LogicTime.Start();
            DebugShowFPSOnly = GameKeyDown(VK::LShift) || GameKeyDown(VK::RShift);
        }
        FlushKeys();
    }
    if (GraphicPlacement) {
        // Each arrow press moves gpX or gpY by one.
        gpX += GameKeyHit(VK::Right) - GameKeyHit(VK::Left);
        gpY += GameKeyHit(VK::Down) - GameKeyHit(VK::Up);
    }
    if (!Paused && !Suspended && CurrentTScreen) {
        CurrentTScreen->SpecificKeys();
    }
    return 1;
}

void TGame::FrameworkHotKeys() {
    // Each step changes all three volumes by 10, clamped to 0..100.
    if (GameKeyHit(VK::Minus)) {
        SoundChangeVolume(-10);
        MusicChangeVolume(-10);
        SpeechChangeVolume(-10);
        FlushKeys();
    }
    if (GameKeyHit(VK::Equals)) {
        SoundChangeVolume(10);
        MusicChangeVolume(10);
        SpeechChangeVolume(10);
        FlushKeys();
    }
    // Ctrl+X exits at once without a fade, saving the profile first.
    if (GameKeyDown('X') && (GameKeyDown(VK::LCtrl) || GameKeyDown(VK::RCtrl))) {
        InstantExit = 1;
        SaveProfileIfPlaying();
    }
    if (GameKeyHit('F')) {
        ToggleFullScreen();
        FlushKeys();
    }
    if (GameKeyHit('B')) {
        platform::MinimiseWindow();
        platform::Flip(-1);
        FlushKeys();
    }
    if (GameKeyHit('M')) {
        ToggleMusic();
        FlushKeys();
    }
    if (GameKeyHit('S')) {
        ToggleSound();
        FlushKeys();
    }
    if (Debug && GameKeyHit('T')) {
        if (!Fast) {
            FastOn();
            SlowMotionOff();
        } else {
            FastOff();
        }
        FlushKeys();
    }
    if (Debug && GameKeyHit('L')) {
        if (!SlowMotion) {
            SlowMotionOn();
            FastOff();
        } else {
            SlowMotionOff();
        }
        FlushKeys();
    }
    if (GameKeyHit(VK::F12)) {
        TakeScreenshot();
    }
    if (Debug && GameKeyHit('I')) {
        // FlipSync cycles -1, 0, 1, then back to -1.
        FlipSync = FlipSync + 1 == 2 ? -1 : FlipSync + 1;
        FlushKeys();
    }
    if (Debug && GameKeyHit('N')) {
        NoTiming = NoTiming ? 0 : 1;
        FlushKeys();
    }
    if (GameKeyHit('V')) {
        ToggleVSync();
        FlushKeys();
    }
    if (GameKeyHit('G')) {
        SetDriver(Driver == 0 ? 1 : 0);
        FlushKeys();
    }
    if (GameKeyHit('H')) {
        // Only one real driver exists here; "None" switches back to it.
        ChangeSoundDriver("OpenAL Generic Software", 1);
        FlushKeys();
    }
}

void TGame::ScreenDraw() {
    DrawTime.Start();
    // NoDraw skips one whole frame, including the flip and DrawTime.Calc, and is then cleared.
    if (NoDraw) {
        NoDraw = 0;
        return;
    }
    if (CurrentTScreen) {
        CurrentTScreen->Draw();
    }
    // The pause display goes under the pointer and overlay when no fade runs, and above the
    // overlay during a fade. FadeMouse decides whether the pointer is darkened with the screen.
    if (!GameFade.Active) {
        ShowPaused();
    }
    if (FadeMouse == 1) {
        Mouse->Draw();
    }
    GameFade.Draw();
    if (GameFade.Active) {
        ShowPaused();
    }
    if (FadeMouse == 0) {
        Mouse->Draw();
    }
    DrawTime.Calc();
    DebugPrint();
    PostDraw();
}

void TGame::PostDraw() {
    RunBeforeFlipHooks();
    platform::Flip(FlipSync);
    platform::Delay(3);
}

void TGame::ScreenChange() {
    // GetDone is called first, so a finished fade-in's Done is also cleared here without a screen
    // change.
    if (!GameFade.GetDone() || !GameFade.Out) {
        return;
    }
    // StopKill keeps the current screen alive across the change.
    if (CurrentTScreen && !CurrentTScreen->StopKill) {
        CurrentTScreen->Kill();
    }
    // Without a destination, an error is shown and the current screen stays.
    if (!DestinationTScreen) {
        std::string name = CurrentTScreen ? CurrentTScreen->name : std::string();
        ShowError("Screen '" + name + "' does not have a destination screen set!", 1);
        return;
    }
    LastTScreen = CurrentTScreen;
    // The exit screen becomes current and InstantExit ends the loop. Any other destination gets
    // PreStart.
    if (DestinationTScreen == ExitScreen) {
        InstantExit = 1;
        CurrentTScreen = ExitScreen;
    } else {
        DestinationTScreen->PreStart();
    }
    FlushKeysAndMouse();
}

std::function<void()> BeforeFlipHook;
// When set, DoPeekEvent uses WindowForegroundHook instead of the platform focus test.
std::function<bool()> WindowForegroundHook;

// With no channel, neither counts as finished.
bool TGame::MusicChannelFinished() {
    return MusicChannel && !MusicChannel->Playing();
}

bool TGame::SpeechChannelFinished() {
    return SpeechChannel && !SpeechChannel->Playing();
}

void TGame::SaveProfileIfPlaying() {
    // The save only happens while the current screen holds a puzzle. KeepPlayFunction runs before
    // the profile is written.
    if (!CurrentTScreen || !CurrentTScreen->HoldsPuzzle()) {
        return;
    }
    // Here, on the close request, the grid is still whole; by the exit it is gone.
    if (KeepPlayFunction) {
        KeepPlayFunction();
    }
    if (CurrentProfile) {
        CurrentProfile->Save();
    }
}
