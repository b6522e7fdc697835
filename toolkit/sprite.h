/*
 * Declares the sprite class, whose public fields carry position, offset, velocity, gravity, size,
 * animation timing, scale, rotation, alpha, glow, shadow and attachment settings, and whose
 * virtual int-returning methods set up, advance, move and draw those settings. Because every
 * method is virtual, a subclass can replace any single step while keeping the rest. Images,
 * colours, sine counters and the attached sprite are held through shared pointers, so a sprite
 * shares these objects with their other holders. The static Create and CreateFromFile factories
 * return new sprites as shared pointers, built from an image object or from a file name.
 */
#pragma once
// The sprite: a positioned image with an animation clock, movement, scaling, rotation, tint,
// drop shadow and additive glow. Buttons, sliders and particles are sprites.

#include <functional>
#include <memory>
#include <string>

// These types are only declared here, which is enough for the shared pointers and the reference
// parameter below and keeps this header free of their definitions.
class TGameImage;
class TColor;
class TSineCounter;

// All state is public, so callers and subclasses may set any field directly between method calls.
class TSprite {
public:
    TSprite();
    // The destructor is virtual so that a subclass object deleted through a TSprite pointer or
    // shared pointer runs its own destructor too.
    virtual ~TSprite() = default;

    std::string name;
    int active = 0;
    int visible = 1;
    float x = 0, y = 0;
    float offx = 0, offy = 0;
    int UseOffset = 0;
    float dx = 0, dy = 0;
    float xspeed = 0, yspeed = 0;
    float speed = 0;
    float xgravity = 0, ygravity = 0;
    int w = 0, h = 0;
    float w2 = 0, h2 = 0;
    // A shared pointer: several sprites may show the same image, and resetting this one releases
    // only this sprite's share of it.
    std::shared_ptr<TGameImage> image;
    int RoundCoords = 0;
    int ImageFrame = 0;
    std::shared_ptr<TColor> Color;
    int Shadow = 0;
    float ShadowX = 3, ShadowY = 3;
    float ShadowAlpha = 0.5f;
    int frame = 0;
    int FramesTotal = 1;
    float AnimCounter = 0;
    int AnimLength = 1000;
    int AnimCounterDir = 0;
    int AnimReverse = 0;
    int PingPong = 0;
    float FrameLength = 0;
    int Loop = 1;
    int LoopCount = 0;
    float ScaleX = 1, ScaleY = 1;
    float BaseScaleX = 1, BaseScaleY = 1;
    float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
    float ScaleCounter = 0;
    int ScaleLength = 1000;
    float Rotation = 0;
    float RotationSpeed = 1;
    float RotationCounter = 0;
    int RotationLength = 1000;
    int RotationLoop = 0;
    int UseAlpha = 1;
    float Alpha = 1;
    int GlowMode = 0; // 0 none, 1 steady, 2 fading out, 3 pulsing
    float Glow = 0;
    float GlowSpeed = 0;
    float GlowMin = 0, GlowMax = 1;
    float GlowRange = 1;
    std::shared_ptr<TSineCounter> GlowCounter;
    std::shared_ptr<TGameImage> AlternativeImage;
    std::shared_ptr<TSineCounter> MiscSineCounter;
    float cx = 0, cy = 0;
    // Stored callable that receives the sprite by reference and returns an int; it is an empty
    // std::function until one is assigned.
    std::function<int(TSprite&)> AnimStoppedFunction;
    float ox = 0, oy = 0;
    // Holding the attached sprite by shared pointer keeps it alive for as long as this sprite
    // refers to it, even if its creator drops its own pointer.
    std::shared_ptr<TSprite> AttachedSprite;
    int KillAttachedSprite = 1;

    // The factory returns the sprite as a shared pointer, so it can be stored in the same kind of
    // pointer as AttachedSprite.
    static std::shared_ptr<TSprite> Create(std::shared_ptr<TGameImage> image, float x, float y);
    static std::shared_ptr<TSprite> CreateFromFile(const std::string& file, float x, float y,
                                                   int centre, int flags);

    virtual int AnimBoundsCheckLower();
    virtual int AnimBoundsCheckUpper();
    virtual int BoundsCheck();
    virtual int Centre();
    virtual int CentreX(float y);
    virtual int ClearRotation();
    virtual int ClearScale();
    virtual int ClearTransformations();
    virtual int DoDraw();
    virtual int Draw();
    virtual int DrawLight(float glow, float r, float g, float b,
                          std::shared_ptr<TGameImage> lightImage);
    virtual int DrawNormal();
    virtual int DrawRounded();
    virtual int DrawShadow(const TGameImage& drawn, int drawnFrame, int scrolled);
    virtual int DrawWithOffset();
    virtual int GetAnimFrame();
    virtual int GetSize();
    virtual float Height();
    virtual int Init();
    virtual int Kill();
    virtual int ManageAnim();
    virtual int ManageGlow();
    virtual int ManageRotation();
    virtual int ManageScale();
    virtual int Move();
    virtual int MoveAttachedSprite();
    virtual int MoveDown();
    virtual int MoveForward();
    virtual int MoveLeft();
    virtual int MoveOriginalCoords();
    virtual int MoveRight();
    virtual int MoveUp();
    virtual int OutOfBounds();
    virtual int RandomiseAnimPos();
    virtual int ScaleOriginalCoords();
    virtual int SetGlow(int mode, float glow, float speed, float min, float max);
    virtual int SetImage(std::shared_ptr<TGameImage> newImage);
    virtual int SetName(const std::string& newName);
    virtual int SetPosition(float newX, float newY);
    virtual int SetScaleXY(float sx, float sy);
    virtual int SetShadow(int on, float offX, float offY, float alpha);
    virtual int SetupAnim(int frames, int lengthMs, int counterDir, int reverse, int randomStart,
                          int pingPong, int loop);
    virtual int SetupRotation(float rotationSpeed, int lengthMs, int loop, int randomStart);
    virtual int SetupScale(float xSpeed, float ySpeed, int lengthMs);
    virtual int Stop();
    virtual int StopAnim();
    virtual int StoreCentreCoords();
    virtual int StoreOriginalCoords();
    virtual float Width();

protected:
    // Moves a point by the velocity and lets gravity act on the velocity.
    void MovePoint(float& px, float& py);
    // The frame to show: the animation's while its clock runs, else ImageFrame.
    int FrameToDraw() const;
    // Shadow and image at the sprite position; round: whole pixels; scrolled: minus the game's
    // scroll position.
    void DrawImageAndShadow(bool round, bool scrolled);
    int CallAnimStopped();

private:
    bool drawingRounded_ = false;
};
