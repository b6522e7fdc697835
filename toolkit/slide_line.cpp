/*
 * Each TSlideLine keeps start and end points per phase of its TAnimation timer. It recomputes the
 * current leg's travel whenever the timer starts or a phase ends, and places itself along that leg
 * from the timer's ratio. TSlideLineList gives each new line the list's colour and runs Start,
 * Manage and Draw over its lines in order.
 */
#include "toolkit/slide_line.h"

#include "platform/render.h"
#include "toolkit/color.h"

void TSlideLine::InitLine(const std::string& lineText, float startX, float startY, float endX,
                          float endY, int lengthMs) {
    Init(lengthMs, 0, 0, 0, 0);
    text = lineText;
    StartX[0] = startX;
    StartY[0] = startY;
    EndX[0] = endX;
    EndY[0] = endY;
    CalcTravel();
}

void TSlideLine::AddPhaseSpecial(float startX, float startY, float endX, float endY, int lengthMs) {
    // Legs beyond MAX_PHASES are dropped. The index is read before AddPhase so the points go into
    // the slot that was free at the call.
    if (TotalPhases >= MAX_PHASES) {
        return;
    }
    const int phase = TotalPhases;
    AddPhase(lengthMs);
    StartX[phase] = startX;
    StartY[phase] = startY;
    EndX[phase] = endX;
    EndY[phase] = endY;
}

void TSlideLine::Start() {
    TAnimation::Start();
    CalcTravel();
}

void TSlideLine::CalcTravel() {
    const int phase = CurrentPhase;
    DX = EndX[phase] - StartX[phase];
    DY = EndY[phase] - StartY[phase];
}

float TSlideLine::GetX() const {
    if (!Active) {
        // Once inactive, the line rests on the last leg's end point, whatever phase it stopped in.
        return EndX[TotalPhases - 1];
    }
    // On a leg from 100 to 300, a ratio of 0.25 gives 100 + 0.75 * 200 = 250.
    return StartX[CurrentPhase] + (1 - GetRatio()) * DX;
}

float TSlideLine::GetY() const {
    if (!Active) {
        return EndY[TotalPhases - 1];
    }
    return StartY[CurrentPhase] + (1 - GetRatio()) * DY;
}

int TSlideLine::Manage() {
    const int ended = TAnimation::Manage();
    // A nonzero result means the timer moved on, so travel is recomputed for the new CurrentPhase.
    if (ended) {
        CalcTravel();
    }
    return ended;
}

void TSlideLine::Draw() const {
    if (Color) {
        Color->Apply();
    }
    platform::DrawText(text, GetX(), GetY());
    TColor::Restore();
}

std::shared_ptr<TSlideLine> TSlideLineList::Add(const std::string& text, float startX, float startY,
                                                float endX, float endY, int lengthMs) {
    auto line = std::make_shared<TSlideLine>();
    line->InitLine(text, startX, startY, endX, endY, lengthMs);
    // Lines share the list's current colour object. Replacing Color afterwards does not reach
    // lines already added.
    line->Color = Color;
    Lines.push_back(line);
    return line;
}

void TSlideLineList::Start() {
    for (auto& line : Lines) {
        line->Start();
    }
}

void TSlideLineList::Manage() {
    for (auto& line : Lines) {
        line->Manage();
    }
}

void TSlideLineList::Draw() const {
    for (const auto& line : Lines) {
        line->Draw();
    }
}
