#pragma once
// The screen fade: every screen change goes through a fade to black and back.
// It reaches the game object that owns it through shell/fade_host.h and toolkit/game_services.h.

#include <memory>

namespace platform {
class AudioChannel;
}
class TGameChannel;

class TGameFade {
public:
    int Length = 0; // in logic ticks
    float Counter = 0;
    int Active = 0;
    int Out = 1;
    float Ratio = 0; // 1 = screen fully visible, 0 = black
    int Done = 0;
    std::shared_ptr<platform::AudioChannel> Channel;
    std::shared_ptr<TGameChannel> Channel2;
    int Channel2IsGameChannelArray = 1;
    int AllowAnim = 0;
    int FadeInAborted = 0;
    float FadeCounterBeforeAbort = 0;
    int SetToFullOnAbort = 1;
    int AbortKey = 0;

    int Init(int lengthMs, int out, std::shared_ptr<platform::AudioChannel> channel, int allowAnim,
             float startCounter, std::shared_ptr<TGameChannel> gameChannel);
    void Finish();
    int Manage();
    void CalcRatio();
    void FadeChannels();
    void Draw();
    int GetDone();
};
