#pragma once
// A prompt with a one-line text field, "OK" and an optional "Cancel". Enter or "OK" accept the
// text (1) once it passes the checks; Escape or "Cancel" abort (-1) when there is a "Cancel". A
// rejected text shows an error box over the dialog; typing resumes when it is dismissed.

#include "toolkit/dialog.h"

#include <functional>

class TDialogOK;
class TScreen;
class TTextInput;

class TDialogTextInput : public TDialog {
public:
    std::shared_ptr<TLabel> Text; // the field's font and position
    int CharWidth = 0;
    int Gap = 30;
    std::shared_ptr<TColor> BoxColor;
    int DrawBox = 1;
    int BoxBorderH = 10;
    int BoxBorderV = 5;
    int TextBorder = 10;
    std::shared_ptr<TTextInput> TextInput;
    int TextYOffset = 0;
    int AllowNull = 0; // empty text refused
    // Returns -1 and sets the message to refuse a text.
    std::function<int(const std::string& text, std::string& message)> ErrorCheckFunc;
    std::function<std::shared_ptr<TDialogOK>(const std::string& message)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK; // the error box shown over the dialog
    int TextOX = 0, TextOY = 0;
    // Called when OK is accepted; the dialog closes only when it returns > 0.
    std::function<int(TDialogTextInput& dialog)> OKClickedFunc;
    std::shared_ptr<TScreen> OKClickedScreen; // kept for owners; this game shows none
    std::shared_ptr<TDialog> OKClickedDialog; // follow-up shown after OK
    int DrawDisabled = 0;
    int UppercaseFirstChar = 1;
    int DimWhenShowingDialogs = 0;

    static std::shared_ptr<TDialogTextInput> Create(const std::string& caption,
                                                    const std::string& text, int maxLength,
                                                    std::shared_ptr<TGameImage> background,
                                                    int width, int newX, int newY,
                                                    int maxPixelWidth);
    void MenuCreate(int withCancel, int buttonGap);
    void SetupText(std::shared_ptr<platform::ImageFont> font, std::shared_ptr<TColor> color,
                   std::shared_ptr<TShadow> shadow, int drawDots,
                   std::shared_ptr<TBitmapFont> bitmapFont);
    void Start() override;
    void SetLabelsXY() override;
    int OKClickTest();
    int ProcessOKClickedFunc();
    int OKClick();
    int CancelClick();
    void ClickSound();
    int Manage() override;
    int Draw() override;
    void Finalise() override;
    void Kill() override;

    // The entered text (UTF-8).
    const std::string& GetText() const;
    bool HasCancel() const;

protected:
    void CalcHeight() override;

private:
    float FieldHeight() const;
    int ManageFollowUps(bool& handled);
    int AcceptFromEditor();
    void ResumeTyping();
    void ClickButton(const std::string& name);

    float fieldX_ = 0, fieldY_ = 0;
};
