#pragma once
// A message with one "OK" button. Escape, Enter, Space or a click on "OK" close it with 1; with
// ClickAnywhereCloses any mouse press does.

#include "toolkit/dialog.h"

class TDialogOK : public TDialog {
public:
    int Gap = 50; // space between caption and buttons
    int ClickAnywhereCloses = 0;

    static std::shared_ptr<TDialogOK> Create(const std::string& text,
                                             std::shared_ptr<TGameImage> background, int width,
                                             int height, int newX);
    void MenuCreate();
    int OKClick();
    int Manage() override;

protected:
    void CalcHeight() override;
};
