#pragma once
// The application object: display, fixed-rate logic, screens, input, pause and suspend, settings
// and the audio state. There is exactly one, the global `Game`.

#include "platform/events.h"
#include "shell/fade_host.h"
#include "shell/fixed_rate_logic.h"
#include "shell/game_fade.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TScreen;
class TIniFile;
class TSprite;
class TProfile;
class TGameChannel;
class TGameImage;

// The game object is also what the widgets see of it (toolkit/game_services.h): the resource
// folders, pointer, sound channels, volume and keyboard claims are declared there. And it is the
// screen fade's host (shell/fade_host.h).
class TGame : public TGameServices, public TFadeHost {
public:
    TGame();
    virtual ~TGame();

    // --- settings (framework settings file) ---
    std::shared_ptr<TIniFile> Ini;
    std::string VersionNumber = "0.1";
    int ForceWindowedMode = 0;
    int Hertz = 60;
    int Depth = 0;
    int DesktopRefreshRate = 0;
    int GameRefreshRate = 0;
    int Fast = 0;
    int LastFlipSync = 0;
    int SlowMotion = 0;
    float SlowMotionSpeed = 0.25f;
    float CurrentSpeed = 1.0f;
    int WindowHandle = 0;
    int WindowX = 0, WindowY = 0;
    int ClientX = 0, ClientY = 0;
    std::shared_ptr<TScreen> CurrentTScreen;
    std::shared_ptr<TScreen> DestinationTScreen;
    std::shared_ptr<TScreen> LastTScreen;
    int LagFix = 0;
    int VSync = 1;
    // A mouse button's second change in one tick (the release of a tap, the next press): it
    // waits for the next tick, so every press and release is seen, as with a slow click.
    std::optional<platform::Event> HeldBackEvent;
    int FadeOnExit = 1;
    int NoTiming = 0;
    int NoTimingTicks = 1;
    int Driver = 0;
    std::string DirectXVersion;
    int FadeMouse = 0;
    int DesktopWidth = 0, DesktopHeight = 0;
    int FullScreenProcess = 0, FullScreenThread = 0, WindowedProcess = 0, WindowedThread = 0;
    int DataInAppBundle = 0;
    int UseCorrectPath = 1;
    std::string SubPath = "Hollowmere/My Game/";
    std::string DataPrefix;

    // --- audio state ---
    int Sound = 1, Music = 1, Speech = 1;
    int MusicVolume = 100, SpeechVolume = 100;
    int CustomMusicVolume = 0;
    SamplePtr MusicSample;
    ChannelPtr MusicChannel;
    std::string MusicFileName = "none", MusicName = "none";
    int MusicLooped = 1, MusicRestart = 1;
    int MusicStopped = 0;
    float MusicFadeIn = 50, MusicFadeInCounter = 0, MusicFadeInDelay = 0;
    float MusicFadeOut = 1000, MusicFadeOutCounter = 0;
    float PauseFadeLength = 100, PauseFadeCounter = 0;
    int PauseFadeDirection = 0;
    ChannelPtr SpecialChannel;
    int FadeMusic = 1;
    std::shared_ptr<TGameSound> EscapeSound;
    ChannelPtr EscapeChannel;
    std::string SoundDriver = "OpenAL Generic Software";
    ChannelPtr SpeechChannel;
    int SpeechStopped = 0;

    std::shared_ptr<TSprite> SpritePaused;
    int FirstTime = 1;
    int InstantExit = 0;
    int Fade = 1;
    int NoFade = 0;
    int NoDraw = 0;
    int Particles = 80;
    int PortalSplash = 0, PortalSplash2 = 0, IntroShow = 0;
    int Paused = 0;
    int DimWhenPaused = 1;
    int PauseOnLossOfFocus = 0;
    int PauseOnLossOfFullScreenFocus = 0;
    int PausedMusicState = 1, PausedSpeechState = 1;
    int Suspended = 0;
    int MaxLevels = 10;
    int TerminatedEvent = 0;
    std::function<int()> TerminatedUserFunction;
    // Keeps the puzzle being played when the game is closed from the game screen (set by it).
    std::function<void()> KeepPlayFunction;
    int SuspendedEvent = 0;
    int IgnoreFrameworkKeys = 0;
    int IgnorePauseKey = 0;
    int IgnoreDebugKey = 0;
    std::string OSVersion = "Mac OSX";
    std::function<void()> PausedUserFunction, UserSuspendFunction, UserResumeFunction;
    TFixedRateLogic FixedRateLogic;
    int Debug = 0;
    int DebugImageFontGap = 12;
    int DebugShadow = 1;
    int DebugShowFPSOnly = 0;
    float DebugPanel = 0.4f;
    int Debug1 = 0, Debug2 = 0;
    float Debug3 = 0, Debug4 = 0;
    int DebugDisplayX = 0, DebugDisplayY = 0;
    TDebugVar LogicTime, DrawTime, CodeTime;
    TFPSCounter FPS;
    int GraphicPlacement = 0, gpX = 0, gpY = 0;
    std::shared_ptr<TScreen> ExitScreen;
    TGameFade GameFade;
    std::shared_ptr<TProfile> CurrentProfile;
    std::string ProfileName;
    int Region = 0, SubRegion = 0;

    // --- start-up, display, window ---
    void Init(int audioChoice, int unused);
    void GraphicsCreate();
    int GetActiveWindowSafe();
    void SetPriority();
    int ToggleFullScreen();
    void ToggleVSync();
    int SetDriver(int d);
    void DebugReset();
    void DebugPrint();
    void SetGP(int x, int y);
    int CheckWindow();
    void SetWindowCoords();
    void SetClientCoords();
    // Restarts the logic timer when the window has moved since the last frame.
    void RestartTimingIfWindowMoved();
    int GameTerminated();
    // An accepted close request: fade out to the exit screen from whatever state the game is in.
    void StartExitFade();
    // The fade to the exit screen goes on even while the game is paused or in the background, so
    // a close request always ends the game.
    void ManageExitFade();
    void SpritePausedCreate(std::shared_ptr<TGameImage> image);
    void ShowPaused();
    void RestoreMouseCoords();
    void SetWindowIconFromGame();

    // --- paths ---
    void SetDefaultPaths();
    void SetSubPath(const std::string& p, int flag);
    void SetSubPathWrapper(const std::string& p, int flag);
    void ApplySubPath();
    void SetImagePath(const std::string& p);
    void SetSoundPath(const std::string& p);
    void SetMusicPath(const std::string& p);
    void SetSpeechPath(const std::string& p);
    void SetMenuPath(const std::string& p);
    void SetProfilePath(const std::string& p);
    void SetTextPath(const std::string& p);
    void SetLevelsPath(const std::string& p);

    // --- input, pause, speed ---
    int ReadKeys();
    void FrameworkHotKeys();
    void SaveProfileIfPlaying(); // Ctrl+X and the window's close keep the player's progress
    bool MusicChannelFinished();
    bool SpeechChannelFinished();
    void TogglePause();
    void FastOn();
    void FastOff();
    void SlowMotionOn();
    void SlowMotionOff();
    void SetFlipSync();
    void Pause();
    void UnPause();

    // --- settings file (game_settings.cpp) ---
    void IniFill();
    void IniExtract();
    void IniUpdate(int save);
    static void MakeGoodExit();
    void CheckGoodExit();

    // --- audio (game_audio.cpp) ---
    void MusicLoad(const std::string& file, int looped);
    void MusicSet(SamplePtr sound, const std::string& file, int looped);
    void MusicStop();
    void MusicPlay(int fadeIn, int customVolume, int startSilent);
    void MusicNone();
    int GetMusicVolume() override;
    float MusicFadeInCalc();
    float MusicFadeOutCalc();
    void MusicFadeInApply();
    void MusicFadeOutApply();
    void MusicFadeInManage();
    void MusicFadeOutManage();
    void MusicFadeOutSet(float ms);
    void PauseFadeApply();
    void PauseFadeManage();
    void MusicSetVolume(int v, int save);
    void MusicChangeVolume(int d);
    void ToggleMusic();
    int MusicOff();
    int MusicOn();
    void ChangeSoundDriver(const std::string& name, int save);
    void SoundPlay(SamplePtr sound);
    void SoundPlaySameChannel(ChannelPtr& channel, SamplePtr sound);
    void SoundPlayReturnChannel(ChannelPtr& channel, SamplePtr sound, float rate);
    void GameSoundPlay(ChannelPtr& channel, const std::shared_ptr<TGameSound>& gameSound,
                       float pan) override;
    void SoundSetVolume(int v, int save);
    void SoundChangeVolume(int d);
    void ToggleSound();
    int SoundOff();
    int SoundOn();
    void SpeechStop() override;
    void SpeechPlay(const std::shared_ptr<TGameSound>& gameSound, int interrupt);
    void SpeechSetVolume(int v, int save);
    void SpeechChangeVolume(int d);
    int SpeechOff();
    int SpeechOn();
    void ChannelsCreate(int n);
    void ChannelsKill();
    void SetEscapeSound(const std::string& name);
    void EscapeSoundPlay();
    void AllocateAudioChannels(); // the music, speech and escape channels of Init

    // --- frame ---
    void MoveBar();
    int Fading() override;
    void FadeOff();
    bool FadeShown() override;
    void FadeOutStarted() override;
    void FadeSpeech(float ratio) override;
    bool PointerOnBlack() override;
    void FadeEnded(bool out) override;
    int MainLogicLoop();
    virtual int LogicWrapper();
    void DoPeekEvent();
    // The next window event: the one held back by the last tick first, then the platform's.
    bool NextEvent(platform::Event& event);
    void ScreenDraw();
    void PostDraw();
    void ScreenChange();
    void ParticlesSet(int n, int save);
    void ParticlesChange(int d);
    float CalcAnimLength(int ms) override;
    void RestartFrameTiming() override { FixedRateLogic.Init(); }
    float CalcAnimLengthFromFloat(float ms);
    int CalcMilliSecsFromFrames(float ticks);
    void Kill();
    void TakeScreenshot();
    void DeleteAllProfiles();
    int ProfileFolderInUse();
};

class TQuorvantaGame : public TGame {
public:
    TQuorvantaGame();
    int LogicWrapper() override;
    int CheckCommandQForMac() { return 0; }
    void MusicStreamLoad(const std::string& file, int looped);
    void MusicStreamPlay();
    void MusicStreamStop();
    void SoundStop();
};

// The one game object. Tests that need a fresh one assign `Game = TQuorvantaGame()`.
extern TQuorvantaGame Game;
