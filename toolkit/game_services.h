#pragma once
// What the widgets need from the game object, declared beneath them: the resource folders, the
// pointer, the sound channels and volume, the length of a tick, and the claims on the keyboard.
// The game object (shell/game.h) is one of these; widgets reach it through GameServices(), so the
// toolkit never includes the shell above it.

#include <memory>
#include <string>

namespace platform {
class AudioChannel;
class AudioSample;
} // namespace platform
class TChannelArray;
class TGameSound;
class TMousePointer;

using ChannelPtr = std::shared_ptr<platform::AudioChannel>;
using SamplePtr = std::shared_ptr<platform::AudioSample>;

class TGameServices {
public:
    virtual ~TGameServices() = default;

    // --- resource folders ---
    std::string ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath, TextPath,
        LevelsPath;

    // --- display and input ---
    int FullScreen = 1;
    float ScrollX = 0, ScrollY = 0;
    std::shared_ptr<TMousePointer> Mouse;
    int BlockKeys = 0;       // 1 while typing owns the keyboard (the framework keys are off)
    int IgnoreEscapeKey = 0; // 1 while a dialog owns Escape

    // --- sound effects ---
    int SoundVolume = 100;
    std::shared_ptr<TChannelArray> Channels;

    // Ticks of the fixed-rate logic that last ms milliseconds at the current speed.
    virtual float CalcAnimLength(int ms) = 0;
    // 1 while a screen fade runs.
    virtual int Fading() = 0;
    // Starts the logic clock afresh, so time spent opening a dialog is not caught up in ticks.
    virtual void RestartFrameTiming() = 0;
    // Plays a sound effect on the channel with the game's volume, pan and fade.
    virtual void GameSoundPlay(ChannelPtr& channel, const std::shared_ptr<TGameSound>& gameSound,
                               float pan) = 0;
};

// The one game object, as the widgets see it (defined with the game object).
TGameServices& GameServices();
