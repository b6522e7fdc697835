#pragma once
// A line of text that slides from point to point, one leg per timer phase, and rests on the end
// point of its last leg once the timer has finished. The best-times screen animates its rows with
// a list of them.

#include "toolkit/animation.h"

#include <array>
#include <list>
#include <memory>
#include <string>

class TColor;

class TSlideLine : public TAnimation {
public:
    std::array<float, MAX_PHASES> StartX{}, StartY{}, EndX{}, EndY{};
    float DX = 0, DY = 0; // travel of the current leg
    std::string text;
    std::shared_ptr<TColor> Color;
    std::shared_ptr<void> AttachedObject;

    void InitLine(const std::string& lineText, float startX, float startY, float endX, float endY,
                  int lengthMs);
    void AddPhaseSpecial(float startX, float startY, float endX, float endY, int lengthMs);
    void Start() override;
    float GetX() const;
    float GetY() const;
    int Manage() override;
    void Draw() const;
    void AttachObject(std::shared_ptr<void> object) { AttachedObject = std::move(object); }

private:
    void CalcTravel();
};

class TSlideLineList {
public:
    std::list<std::shared_ptr<TSlideLine>> Lines;
    std::shared_ptr<TColor> Color;

    std::shared_ptr<TSlideLine> Add(const std::string& text, float startX, float startY, float endX,
                                    float endY, int lengthMs);
    void Start();
    void Manage();
    void Draw() const;
};
