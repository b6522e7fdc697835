#pragma once
// The framework pointer: position, held and pressed mouse buttons, and the drawn pointer image.

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Image;
}
class TParticleList;

// Forgets the keyboard's state (FlushKeys) and the pointer's buttons.
void FlushKeysAndMouse();

class TMousePointer {
public:
    TMousePointer();

    int Active = 1;
    std::shared_ptr<platform::Image> Image;
    int ImageFrame = 0;
    std::string Ext = ".png";
    int Rotation = 0;
    std::shared_ptr<platform::Image> Image2;
    int Image2Frame = 0, Image2xoff = 0, Image2yoff = 0;
    float Image2Scale = 1;
    int x = 0, y = 0, z = 0, w = 0, h = 0;
    int b1 = 0, b2 = 0, b3 = 0, mb = 0;
    int h1 = 0, h2 = 0, h3 = 0, mh = 0;
    int offsetx = 0, offsety = 0;
    std::function<int()> ParticleFunc;
    std::shared_ptr<TParticleList> ParticleList;
    float SparkleCounter = 0;
    int SparkleLength = 15;
    std::function<int(int, int)> UserDraw;

    void On() { Active = 1; }
    void Off();
    void Load(const std::string& name);
    void CalcSize();
    int Manage();
    void UpdateCoords();
    void ClearButtons();
    void ClearMouseHit();
    int GetMb() const { return mb; }
    int GetMh(int clear);
    void CalcButtonTotals();
    void Draw();

    // Window events (the game object feeds these from its event loop).
    void ButtonDown(int button);
    void ButtonUp(int button);
};
