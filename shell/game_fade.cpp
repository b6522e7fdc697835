/*
 * Runs a timed fade between screens. Init starts it, and Manage advances Counter each logic tick
 * and turns it into Ratio. FadeChannels scales music, one game sound channel and speech by Ratio,
 * and Draw darkens the screen by 1 - Ratio. Finish ends the fade, on time or early; after a
 * fade-out it silences what was faded and shows a black frame. It then sets Done, which GetDone
 * reports once. Game state is reached through FadeHost() and GameServices().
 */
#include "shell/game_fade.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "shell/fade_host.h"
#include "toolkit/channel_array.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"

#include <algorithm>

int TGameFade::Init(int lengthMs, int out, std::shared_ptr<platform::AudioChannel> channel,
                    int allowAnim, float startCounter, std::shared_ptr<TGameChannel> gameChannel) {
    // A second Init while one runs returns 0, so the running fade keeps its direction and
    // channels.
    if (Active) {
        return 0;
    }
    Length = static_cast<int>(GameServices().CalcAnimLength(lengthMs));
    Counter = startCounter;
    Active = 1;
    Out = out;
    FlushKeysAndMouse();
    Done = 0;
    Channel = std::move(channel);
    Channel2 = std::move(gameChannel);
    AllowAnim = allowAnim;
    FadeInAborted = 0;
    FadeCounterBeforeAbort = 0;
    SetToFullOnAbort = 1;
    AbortKey = -1;
    if (Out) {
        FadeHost().FadeOutStarted();
    }
    Ratio = Out ? 1.0f : 0.0f;
    if (startCounter > 0) {
        CalcRatio();
    }
    // If the host shows no fade, the fade finishes at once and Done is set straight away.
    if (!FadeHost().FadeShown()) {
        Finish();
    }
    return 1;
}

int TGameFade::Manage() {
    if (!Active) {
        return 0;
    }
    int key = FirstKeyHit();
    // Any mouse hit on button 1 or any key ends the fade early and returns -1. Only a fade-in
    // records the abort and the key.
    if (GameServices().Mouse->GetMh(1) != 0 || key != -1) {
        if (!Out) {
            FadeInAborted = 1;
            AbortKey = key;
        }
        Finish();
        return -1;
    }
    Counter += Delta;
    CalcRatio();
    FadeChannels();
    if (Counter >= Length) {
        Finish();
        return 1;
    }
    return 0;
}

void TGameFade::CalcRatio() {
    // For example, Length 30 and Counter 15 give 0.5 either way, since 1 - 0.5 is also 0.5. With
    // Length 0 the fade counts as complete: 1 for a fade-in, 0 for a fade-out.
    Ratio = Length > 0 ? std::clamp(Counter / static_cast<float>(Length), 0.0f, 1.0f) : 1.0f;
    if (Out) {
        Ratio = 1.0f - Ratio;
    }
}

void TGameFade::FadeChannels() {
    if (Channel) {
        Channel->SetVolume(Ratio * static_cast<float>(FadeHost().GetMusicVolume()) / 100.0f);
    }
    if (Channel2 && Channel2->Channel) {
        Channel2->Channel->SetVolume(Ratio * static_cast<float>(GameServices().SoundVolume) /
                                     100.0f);
    }
    FadeHost().FadeSpeech(Ratio);
}

void TGameFade::Finish() {
    Active = 0;
    Done = 1;
    if (Out) {
        Ratio = 0;
    } else {
        if (FadeInAborted) {
            FadeCounterBeforeAbort = Counter;
        }
        if (SetToFullOnAbort) {
            Ratio = 1;
        }
    }
    FadeChannels();
    if (Out) {
        if (Channel2) {
            // Channel2 is stopped through the channel array when flagged. Otherwise it is stopped
            // directly and dropped.
            if (Channel2IsGameChannelArray && GameServices().Channels) {
                GameServices().Channels->StopGameChannel(Channel2);
            } else if (Channel2->Channel) {
                Channel2->Channel->Stop();
                Channel2.reset();
            }
        }
        FadeHost().SpeechStop();
        if (FadeHost().FadeShown() && platform::DisplayIsOpen()) {
            platform::SetClsColor(0, 0, 0);
            platform::Cls();
            if (FadeHost().PointerOnBlack()) {
                GameServices().Mouse->Draw();
            }
            platform::Flip(1);
        }
    }
    FadeHost().FadeEnded(Out != 0);
    FlushKeysAndMouse();
}

void TGameFade::Draw() {
    if (!Active) {
        return;
    }
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetAlpha(1.0f - Ratio);
    platform::SetColor(0, 0, 0);
    platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
}

// Reading Done clears it, so each finished fade is reported only once.
int TGameFade::GetDone() {
    if (Done) {
        Done = 0;
        return 1;
    }
    return 0;
}
