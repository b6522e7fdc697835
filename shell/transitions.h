#pragma once
// The blocking fade of the splash, and the cross-fade between two background images.

#include <memory>

namespace platform {
class Image;
class AudioChannel;
} // namespace platform
class TAnimation;

// A fade with its own draw loop, used before the main loop runs (the maker's splash).
class TFade {
public:
    std::shared_ptr<platform::AudioChannel> Channel;
    std::shared_ptr<platform::Image> Image;
    int X = 0, Y = 0;
    float Length = 0, StartTime = 0, Elapsed = 0, Ratio = 0, LastTime = 0;
    std::shared_ptr<platform::Image> Background;
    float BackgroundX = 0, BackgroundY = 0, BackgroundZoom = 1;
    float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0;
    float BackgroundFadeTime = 0, BackgroundAlpha = 0;
    int Out = 0; // 0 fading in, 1 fading out, -1 holding

    void Init(int lengthMs, std::shared_ptr<platform::Image> image,
              std::shared_ptr<platform::AudioChannel> channel);
    void Reset();
    void CentreImage();
    int FadeDo(int out);     // 1 done, -1 aborted by a key or click
    int WaitForTime(int ms); // 0 done, -1 aborted
    void MoveBackground(float now, float elapsed);
    void Draw();
    void Full();
    void Zero();
};

class TCrossFade {
public:
    std::shared_ptr<platform::Image> Image1, Image2;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::shared_ptr<TAnimation> Anim;

    static std::shared_ptr<TCrossFade> Create(std::shared_ptr<platform::Image> image1,
                                              std::shared_ptr<platform::Image> image2,
                                              int lengthMs);
    void Init(std::shared_ptr<platform::Image> image1, std::shared_ptr<platform::Image> image2,
              int lengthMs);
    void Draw();
    void Manage();
    void SetImage1Coords(float x, float y);
    void SetImage2Coords(float x, float y);
};

// Any key hit or mouse press waiting in the window's queue (the splash reads input directly).
bool SplashInputHit();
