#pragma once
// Colour and drop-shadow records that widgets keep and apply to the renderer before drawing.

#include <memory>

class TColor {
public:
    int R = 0, G = 0, B = 0;
    float Alpha = 1;

    static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha = 1);
    void Set(int r, int g, int b, float alpha = 1);
    void Copy(const TColor& other);
    void Get(int& r, int& g, int& b) const;
    void GetFull(int& r, int& g, int& b, float& alpha) const;
    void Apply() const;        // renderer colour and alpha
    void ApplyNoAlpha() const; // renderer colour only
    static void Restore();     // white, alpha 1
};

class TShadow {
public:
    float X = 1, Y = 1;
    float Alpha = 0.5f;

    static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
    void Init(float x, float y, float alpha);
    void Copy(const TShadow& other);
    void Apply() const;       // black at the shadow's alpha
    static void Restore();    // white, alpha 1
    void ApplyToText() const; // offset and opacity of the shadowed-text helpers
};
