#pragma once
// A question with "Yes" and "No". Y, Enter, Space or "Yes" answer 1; N, Escape or "No" answer -1.

#include "toolkit/dialog.h"

#include <functional>

class TDialogYesNo : public TDialog {
public:
    static constexpr int KeyY = 89;
    static constexpr int KeyN = 78;

    int Gap = 50;
    int ButtonGap = 50;
    std::function<int()> YesFunc, NoFunc;

    static std::shared_ptr<TDialogYesNo> Create(const std::string& text,
                                                std::shared_ptr<TGameImage> background, int width,
                                                int height, int newX, int createMenu,
                                                int buttonGap);
    void MenuCreate(int buttonGap);
    int YesClick();
    int NoClick();
    void ClickSound();
    int Manage() override;

protected:
    void CalcHeight() override;
};
