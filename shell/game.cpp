/*
 * Defines the one global game object and the parts of TGame that are not audio, settings or the
 * frame loop. These are resource paths, start-up, pause, fast and slow motion, the fade host's
 * answers, time conversions, the paused overlay, the debug panel and the profile folder. Paths
 * hang off DataPrefix; with UseCorrectPath 1 the profile folder moves under SubPath in the
 * application data folder. Init records its progress in InitStage and needs the paths set
 * beforehand. Many methods end with FixedRateLogic.Init, which restarts the logic clock so that
 * time spent paused, saving or switching modes is not caught up as ticks.
 */
#include "shell/game.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "platform/system.h"
#include "shell/game_settings.h"
#include "shell/ini_file.h"
#include "shell/screen.h"
#include "toolkit/error_report.h"
#include "toolkit/game_image.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/random.h"
#include "toolkit/sprite.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

TQuorvantaGame Game;

TGame::TGame() {
    Ini = std::make_shared<TIniFile>();
    // The saved states start as copies of the switches, so an UnPause before any Pause restores
    // what is set.
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    LogicTime.Label = "Logic   ";
    DrawTime.Label = "Draw    ";
    CodeTime.Label = "Code    ";
    ExitScreen = std::make_shared<TExitScreen>();
    Mouse = std::make_shared<TMousePointer>();
}

TGame::~TGame() = default;

TQuorvantaGame::TQuorvantaGame() = default;

TGameServices& GameServices() {
    // GameServices and FadeHost return this same global, so widgets and the fade act on Game
    // itself.
    return Game;
}

TFadeHost& FadeHost() {
    return Game;
}

namespace {
std::string WithSlash(const std::string& p) {
    // A trailing slash of either kind is kept. Otherwise "/" is added, so an empty path becomes
    // "/".
    if (!p.empty() && (p.back() == '/' || p.back() == '\\')) {
        return p;
    }
    return p + "/";
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    // An error reads as "not a folder", which leads Init to try to create it.
    return std::filesystem::is_directory(path, ec);
}
} // namespace

// ---- paths ----

void TGame::SetDefaultPaths() {
    SetImagePath(DataPrefix + "data/graphics");
    SetSoundPath(DataPrefix + "data/sound");
    SetMusicPath(DataPrefix + "data/music");
    SetSpeechPath(DataPrefix + "data/speech");
    SetMenuPath(DataPrefix + "data/menus");
    // With UseCorrectPath 1 the profile path stays relative, because SetSubPath then puts SubPath
    // in front of it.
    SetProfilePath(UseCorrectPath == 1 ? std::string("profiles") : DataPrefix + "data/profiles");
    SetTextPath(DataPrefix + "data/text");
    SetLevelsPath(DataPrefix + "data/levels");
}

void TGame::SetSubPath(const std::string& p, int) {
    // An empty p leaves SubPath empty rather than "/". ApplySubPath prepends SubPath to
    // ProfilePath, so ProfilePath must still be the plain default when this runs;
    // SetSubPathWrapper resets the paths first for that reason.
    SubPath = p.empty() ? std::string() : WithSlash(p);
    if (UseCorrectPath == 1) {
        SubPath = platform::ApplicationDataFolder() + SubPath;
        ApplySubPath();
    }
    // The error log folder follows SubPath in both modes.
    ErrorLogFolder = SubPath;
}

void TGame::SetSubPathWrapper(const std::string& p, int flag) {
    SetDefaultPaths();
    SetSubPath(p, flag);
}

void TGame::ApplySubPath() {
    ProfilePath = SubPath + ProfilePath;
}
void TGame::SetImagePath(const std::string& p) {
    ImagePath = WithSlash(p);
}
void TGame::SetSoundPath(const std::string& p) {
    SoundPath = WithSlash(p);
}
void TGame::SetMusicPath(const std::string& p) {
    MusicPath = WithSlash(p);
}
void TGame::SetSpeechPath(const std::string& p) {
    SpeechPath = WithSlash(p);
}
void TGame::SetMenuPath(const std::string& p) {
    MenuPath = WithSlash(p);
}
void TGame::SetProfilePath(const std::string& p) {
    ProfilePath = WithSlash(p);
}
void TGame::SetTextPath(const std::string& p) {
    TextPath = WithSlash(p);
}
void TGame::SetLevelsPath(const std::string& p) {
    LevelsPath = WithSlash(p);
}

// ---- initialisation ----

void TGame::Init(int audioChoice, int) {
    InitStage = 1;
    SeedRnd(static_cast<uint32_t>(platform::MilliSecs()));
    FixedRateLogic.Label = "Ticks   ";
    LogicTime.Label = "Logic   ";
    DrawTime.Label = "Draw    ";
    CodeTime.Label = "Code    ";
    FPS.Label = "FPS     ";

    // The shared folder is made, if missing, before the settings are read and the profile folder
    // is checked.
    if (UseCorrectPath == 1) {
        InitStage = 1001;
        if (!IsFolder(SubPath)) {
            InitStage = 1002;
            // The folder is the user's own (mode 0700): nobody else gets access to it.
            if (!platform::CreateFolders(SubPath)) {
                ShowError("Cannot create shared data folder " + SubPath, 1);
            }
            InitStage = 1003;
            InitStage = 1004;
        }
    }

    InitStage = 3;
    Ini->FileName = FrameworkSettingsBase(*this);
    InitStage = 4;
    FrameworkSettingsStart(*this); // defaults, "data/default.ini" on the first run, load, apply
    InitStage = 6;

    InitStage = 6001;
    // Checked after the settings load, so the folder it checks is the one set by then.
    if (!IsFolder(ProfilePath)) {
        InitStage = 6002;
        if (!platform::CreateFolders(ProfilePath)) {
            ShowError("Cannot create shared profiles folder " + ProfilePath, 1);
        }
    }

    InitStage = 7;
    SetFlipSync();

    InitStage = 8;
    if (audioChoice == 0 && SoundDriver == "None") {
        InitStage = 8001;
    }
    OSVersion = GetOSName();
    InitStage = 8002;
    SoundDriver = "OpenAL Generic Software";
    ChangeSoundDriver(SoundDriver, 0);

    InitStage = 8004;
    // The history ring is sized here, before any Calc stores into it.
    FixedRateLogic.Create();
    InitStage = 2;
    AllocateAudioChannels();
    InitStage = 9;
}

// ---- pause and speed ----

void TGame::Pause() {
    // The switches are saved before being turned off, so UnPause turns on only what was on.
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

void TGame::UnPause() {
    if (PausedMusicState == 1) {
        MusicOn();
    }
    if (PausedSpeechState == 1) {
        SpeechOn();
    }
    // The paused time is dropped from the logic clock rather than caught up as ticks.
    SetPriority();
    FixedRateLogic.Init();
}

void TGame::TogglePause() {
    Paused = Paused ? 0 : 1;
    if (Paused) {
        Pause();
    } else {
        UnPause();
    }
    // Input is flushed after either change.
    FlushKeysAndMouse();
}

void TGame::SetFlipSync() {
    FlipSync = VSync ? 1 : 0;
}

void TGame::FastOn() {
    Fast = 1;
    // FlipSync is off while in fast mode, and its earlier value is kept for FastOff. The history
    // is cleared both ways, so averages from the other mode are not reused.
    LastFlipSync = FlipSync;
    FlipSync = 0;
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

void TGame::FastOff() {
    // Without an earlier FastOn this does nothing, so LastFlipSync is restored only after it was
    // saved.
    if (Fast != 1) {
        return;
    }
    Fast = 0;
    FlipSync = LastFlipSync;
    FixedRateLogic.Init();
    FixedRateLogic.HistoryClear();
}

void TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    // 200 * 0.25 gives 50 ticks a second and an MS of 20.
    FixedRateLogic.Framerate = FixedRateLogic.FramerateDefault * SlowMotionSpeed;
    FixedRateLogic.CalcMS();
    FixedRateLogic.Init();
}

void TGame::SlowMotionOff() {
    SlowMotion = 0;
    CurrentSpeed = 1;
    FixedRateLogic.Framerate = static_cast<float>(FixedRateLogic.FramerateDefault);
    FixedRateLogic.CalcMS();
    FixedRateLogic.Init();
}

// Raising priority needs privileges an ordinary user does not have; the settings are kept.
void TGame::SetPriority() {}

// ---- small helpers ----

int TGame::Fading() {
    // Non-zero while the screen fade is running.
    return GameFade.Active;
}
void TGame::FadeOff() {
    NoFade = 1;
}

// NoFade is only ever 0 or 1: FadeOff skips the next fade, and its end clears the skip.
bool TGame::FadeShown() {
    return Fade != 0 && NoFade == 0;
}

void TGame::FadeOutStarted() {
    FadeMusic = 1;
}

void TGame::FadeSpeech(float ratio) {
    if (SpeechChannel) {
        // A ratio of 0.5 at SpeechVolume 80 sets the channel to 0.4.
        SpeechChannel->SetVolume(ratio * static_cast<float>(SpeechVolume) / 100.0f);
    }
}

bool TGame::PointerOnBlack() {
    return FadeMouse == 0;
}

// The current screen hears of the fade's end before the one-time skip is cleared.
void TGame::FadeEnded(bool out) {
    if (CurrentTScreen) {
        if (out) {
            CurrentTScreen->PostFadeOut();
        } else {
            CurrentTScreen->PostFadeIn();
        }
    }
    NoFade = 0;
}

void TGame::ParticlesSet(int n, int save) {
    // Kept within 0..100. With save 1 the settings are written and the logic clock restarts after
    // the write.
    Particles = std::clamp(n, 0, 100);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::ParticlesChange(int d) {
    Particles = std::clamp(Particles + d, 0, 100);
    IniUpdate(1);
    FixedRateLogic.Init();
}

float TGame::CalcAnimLength(int ms) {
    // 1000 ms at MS 5 and speed 1 gives 200 ticks, or 1 s. In slow motion, MS 20 and speed 0.25
    // also give 200 ticks, but at 50 ticks a second these last 4 s.
    return static_cast<float>(ms) / FixedRateLogic.MS / CurrentSpeed;
}

float TGame::CalcAnimLengthFromFloat(float ms) {
    return ms / FixedRateLogic.MS / CurrentSpeed;
}

int TGame::CalcMilliSecsFromFrames(float ticks) {
    // The inverse of CalcAnimLength: 200 ticks at MS 5 and speed 1 give 1000 ms.
    return static_cast<int>(ticks * FixedRateLogic.MS * CurrentSpeed);
}

void TGame::SetGP(int x, int y) {
    gpX = x;
    gpY = y;
}

void TGame::Kill() {
    // Each channel is stopped before its pointer is dropped, and the shared channel pool goes
    // last.
    if (MusicChannel) {
        MusicChannel->Stop();
        MusicChannel.reset();
    }
    if (SpeechChannel) {
        SpeechChannel->Stop();
        SpeechChannel.reset();
    }
    if (EscapeChannel) {
        EscapeChannel->Stop();
        EscapeChannel.reset();
    }
    ChannelsKill();
}

void TGame::TakeScreenshot() {
    // Saved under SubPath when UseCorrectPath is set, otherwise with an empty folder. The logic
    // clock then restarts after the save.
    SaveScreenshot(UseCorrectPath ? SubPath : std::string());
    FlushKeys();
    FixedRateLogic.Init();
}

void TGame::SpritePausedCreate(std::shared_ptr<TGameImage> image) {
    SpritePaused = TSprite::Create(std::move(image), 0, 0);
    SpritePaused->Centre();
}

void TGame::ShowPaused() {
    // Shown only while paused or suspended, and only once SpritePausedCreate has made the sprite.
    if (!(Paused || Suspended) || !SpritePaused) {
        return;
    }
    platform::SetBlend(platform::Blend::Alpha);
    if (DimWhenPaused) {
        // A black rectangle at half alpha dims the whole screen under the paused sprite.
        platform::SetColor(0, 0, 0);
        platform::SetAlpha(0.5f);
        platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
    }
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1);
    SpritePaused->Draw();
}

void TGame::DebugReset() {
    // Clears the recorded maxima of every panel value and restarts the timers.
    FixedRateLogic.maximum = 0;
    LogicTime.Init();
    DrawTime.Init();
    CodeTime.Init();
    FPS.Init();
}

void TGame::DebugPrint() {
    if (!Debug) {
        return;
    }
    // Frames are counted only while the debug panel is shown.
    FPS.Calc();
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(DebugPanel);
    // The backing rectangle fits the lines: with a 12 px gap, 5 lines give 68 px and the FPS line
    // alone gives 20.
    int lines = DebugShowFPSOnly ? 1 : 5;
    platform::DrawRect(static_cast<float>(DebugDisplayX), static_cast<float>(DebugDisplayY), 350,
                       static_cast<float>(lines * DebugImageFontGap + 8));
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
    int y = DebugDisplayY + 4;
    auto line = [&](const TTrackingVar& var) {
        var.Display(DebugDisplayX + 4, y);
        y += DebugImageFontGap;
    };
    line(FPS);
    if (!DebugShowFPSOnly) {
        line(FixedRateLogic);
        line(LogicTime);
        line(DrawTime);
        line(CodeTime);
    }
}

namespace {
bool IsMarkerFile(const std::filesystem::directory_entry& entry) {
    const auto& path = entry.path();
    // Counts regular files with the .dat extension. A file named just ".dat" does not count.
    return entry.is_regular_file() && path.extension() == ".dat" && path.filename() != ".dat";
}
} // namespace

void TGame::DeleteAllProfiles() {
    std::error_code ec;
    // Removes every entry with the .dat extension and ignores errors. An unreadable folder gives
    // an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(ProfilePath, ec)) {
        if (entry.path().extension() == ".dat") {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

// Returns 1 as soon as one player marker is found. It returns 0 for a folder without markers, and
// also for an unreadable one after reporting the error.
int TGame::ProfileFolderInUse() {
    std::error_code ec;
    std::filesystem::directory_iterator it(ProfilePath, ec);
    if (ec) {
        ShowError("Failed to read directory '" + ProfilePath + "'", 1);
        return 0;
    }
    for (const auto& entry : it) {
        if (IsMarkerFile(entry)) {
            return 1;
        }
    }
    return 0;
}
