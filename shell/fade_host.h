#pragma once
// What the screen fade needs from the game object, declared beneath both: the fade settings, the
// music and speech it fades, and the screens told when it ends. The game object (shell/game.h) is
// the one host; the fade reaches it through FadeHost(), so shell/game_fade never includes the game
// object that owns it.

class TFadeHost {
public:
    virtual ~TFadeHost() = default;

    // False while fades are switched off in the settings or skipped once (FadeOff).
    virtual bool FadeShown() = 0;
    // A fade out starts: the music fades with the screen again.
    virtual void FadeOutStarted() = 0;
    // The music volume the fade scales, in percent.
    virtual int GetMusicVolume() = 0;
    // Sets the speech channel to ratio of the speech volume (1 = full).
    virtual void FadeSpeech(float ratio) = 0;
    virtual void SpeechStop() = 0;
    // True when the pointer stays drawn on the black frame at the end of a fade out.
    virtual bool PointerOnBlack() = 0;
    // The fade has ended: the current screen hears of it, and a skipped fade is skipped only once.
    virtual void FadeEnded(bool out) = 0;
};

// The one game object, as the fade sees it (defined with the game object).
TFadeHost& FadeHost();
