/*
 * Provides a caption, one editable field and OK or OK and Cancel buttons. The intended order is
 * Create, MenuCreate, SetupText (which needs the menu and the layout), then Start. Each frame
 * Manage first serves any follow-up box, then the core and transitions, then the editor, then the
 * buttons and Escape. Accepting passes OKClickTest and ProcessOKClickedFunc before Close(1); any
 * refusal calls ResumeTyping and keeps the dialog open. GameServices().BlockKeys is set while
 * typing and cleared by Finalise and by Kill.
 */
#include "toolkit/dialog_text_input.h"

#include "platform/render.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/globals.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/text_input.h"

std::shared_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption,
                                                           const std::string& text, int maxLength,
                                                           std::shared_ptr<TGameImage> background,
                                                           int width, int newX, int newY,
                                                           int maxPixelWidth) {
    auto dialog = std::make_shared<TDialogTextInput>();
    dialog->Init(caption, std::move(background), width, 0, newX, newY);
    // This label carries the field's font and style; FieldHeight and the layout measure it.
    dialog->Text = TLabel::CreateSpecial(text, 0, 0, 0, 0, 0);
    dialog->BoxColor = TColor::Create(0, 0, 0);
    dialog->TextInput = TTextInput::Create(maxLength, maxPixelWidth);
    dialog->TextInput->Text = text;
    return dialog;
}

void TDialogTextInput::MenuCreate(int withCancel, int buttonGap) {
    Menu = CreateDialogMenu(10);
    if (withCancel) {
        Menu->AddPair("OK", "Cancel", buttonGap, "");
    } else {
        Menu->AddQuick("OK", "OK");
    }
    // SetupText later clears this flag again.
    if (auto ok = Menu->FindButton("OK")) {
        ok->OKButton = 1;
    }
}

bool TDialogTextInput::HasCancel() const {
    return Menu && Menu->FindButton("Cancel");
}

const std::string& TDialogTextInput::GetText() const {
    return TextInput->Text;
}

void TDialogTextInput::SetupText(std::shared_ptr<platform::ImageFont> font,
                                 std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                 int drawDots, std::shared_ptr<TBitmapFont> bitmapFont) {
    Text->Init(font, color, shadow, 0, bitmapFont, nullptr, "");
    CalcAll();
    MenuPosition();
    // The editor takes the label's text and the field position from fieldX_ and fieldY_, which are
    // read after the layout calls above so they are current.
    TextInput->Init(std::move(font), Text->Text, static_cast<int>(fieldX_),
                    static_cast<int>(fieldY_) + TextYOffset, std::move(bitmapFont));
    if (color) {
        TextInput->TextCol->Copy(*color);
    }
    TextInput->TextShadow = std::move(shadow);
    TextInput->DrawDots = drawDots;
    TextInput->AllowNull = AllowNull;
    // Escape in the editor leads to CancelClick, so it is allowed only when a Cancel button
    // exists.
    TextInput->AllowEscToAbort = HasCancel() ? 1 : 0;
    if (auto ok = Menu ? Menu->FindButton("OK") : nullptr) {
        ok->OKButtonUseSpace = 0; // Space is typed
        // Enter reaches the editor through the character queue, in order with the characters
        // typed before it; the button taking the key hit as well could accept a half-typed text.
        ok->OKButton = 0;
    }
}

void TDialogTextInput::Start() {
    TDialog::Start();
    GameServices().BlockKeys = 1; // typing owns the keyboard
}

float TDialogTextInput::FieldHeight() const {
    return Text ? Text->CalcHeight() : 0;
}

// Gap is counted twice, above and below the field. A 40 menu, a 24 field, a 30 caption, a Gap of
// 11 and a Border of 20 give 40+24+30+22+40 = 156.
void TDialogTextInput::CalcHeight() {
    const int menuH = Menu ? Menu->CalcHeight() : 0;
    h = static_cast<int>(static_cast<float>(menuH) + FieldHeight() + CaptionHeight() +
                         static_cast<float>(2 * Gap + 2 * Border));
}

void TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    // A nonzero TextOX overrides the default. Otherwise x 100, BoxBorderH 40 and TextBorder 4 give
    // 144, which puts the text inside the box.
    fieldX_ = TextOX != 0 ? static_cast<float>(x + TextOX)
                          : static_cast<float>(x + BoxBorderH + TextBorder);
    if (TextOY != 0) {
        fieldY_ = static_cast<float>(y + TextOY);
    } else {
        // Without a caption label, the caption's top is taken as y + Border.
        const float captionY = Caption ? Caption->Y : static_cast<float>(y + Border);
        fieldY_ = captionY + CaptionHeight() + static_cast<float>(Gap);
    }
    if (TextInput) {
        TextInput->X = static_cast<int>(fieldX_);
        // TextYOffset moves only the editor; the box drawn in Draw stays at fieldY_.
        TextInput->Y = static_cast<int>(fieldY_) + TextYOffset;
    }
}

void TDialogTextInput::ClickButton(const std::string& name) {
    if (!Menu) {
        return;
    }
    if (auto button = Menu->FindButton(name)) {
        button->SimulateClick();
    }
}

void TDialogTextInput::ClickSound() {
    if (auto ok = Menu ? Menu->FindButton("OK") : nullptr) {
        ok->PlayClick();
    }
}

void TDialogTextInput::ResumeTyping() {
    // The editor is reset only when it has gone inactive, and the keys are blocked again so typing
    // can continue.
    if (TextInput && !TextInput->Active) {
        TextInput->Reset();
    }
    GameServices().BlockKeys = 1;
}

int TDialogTextInput::OKClickTest() {
    TextInput->ForceDraw = 1;
    if (UppercaseFirstChar && !TextInput->Text.empty()) {
        // The text is converted to code points, so a first letter that takes several bytes is
        // changed whole.
        auto codePoints = Utf8ToCodePoints(TextInput->Text);
        codePoints[0] = UpperCodePoint(codePoints[0]);
        TextInput->Text = CodePointsToUtf8(codePoints);
    }
    if (ErrorCheckFunc) {
        std::string message;
        // A result of -1 refuses the text and fills message. The error box is started with Escape
        // left off, and the method returns 0 so the dialog stays open.
        if (ErrorCheckFunc(TextInput->Text, message) == -1) {
            if (ErrorDialogFunc) {
                DialogOK = ErrorDialogFunc(message);
                if (DialogOK) {
                    DialogOK->ReenableEscapeKey = 0;
                    DialogOK->Start();
                }
            }
            ResumeTyping();
            return 0;
        }
    }
    // The dialog's AllowNull is used only for this check, and the editor's own setting is then
    // restored.
    const int saved = TextInput->AllowNull;
    TextInput->AllowNull = AllowNull;
    const bool acceptable = TextInput->TextAcceptable();
    TextInput->AllowNull = saved;
    if (!acceptable) {
        ResumeTyping();
        return 0;
    }
    return 1;
}

int TDialogTextInput::ProcessOKClickedFunc() {
    // With no callback, or a positive result, the text is accepted; 0 or a negative result resumes
    // typing.
    if (!OKClickedFunc || OKClickedFunc(*this) > 0) {
        return 1;
    }
    ResumeTyping();
    return 0;
}

int TDialogTextInput::OKClick() {
    return Close(1);
}

int TDialogTextInput::CancelClick() {
    return Close(-1);
}

// While the error box is open, the text dialog does nothing else and returns 0. When the box
// answers or goes inactive, it is killed, the menu states are cleared so the earlier click does
// not act again, and typing resumes. Any nonzero answer from OKClickedDialog closes this dialog
// with 1.
int TDialogTextInput::ManageFollowUps(bool& handled) {
    handled = true;
    if (DialogOK) {
        const int result = DialogOK->Manage();
        if (result != 0 || !DialogOK->Active) {
            DialogOK->Kill();
            DialogOK.reset();
            if (Menu) {
                Menu->ClearStates();
            }
            TextInput->Reset();
            GameServices().BlockKeys = 1;
        }
        return 0;
    }
    if (OKClickedDialog) {
        if (OKClickedDialog->Manage() != 0) {
            OKClickedDialog->Kill();
            OKClickedDialog.reset();
            return OKClick();
        }
        return 0;
    }
    handled = false;
    return 0;
}

int TDialogTextInput::AcceptFromEditor() {
    // This shows the OK button pressed for an Enter typed in the editor.
    ClickButton("OK");
    if (OKClickTest() && ProcessOKClickedFunc()) {
        return OKClick();
    }
    return 0;
}

int TDialogTextInput::Manage() {
    bool handled = false;
    const int followUp = ManageFollowUps(handled);
    if (handled) {
        return followUp;
    }
    ManageCore();
    if (CloseResult != 0) {
        return CloseResult;
    }
    if (!Active || Transitioning != 0) {
        return 0;
    }
    // The editor runs before the buttons, so Enter from the character queue is handled in order
    // with the typed characters.
    const int typed = TextInput->Manage();
    if (typed == 1) {
        return AcceptFromEditor();
    }
    if (typed == -1) {
        ClickButton("Cancel");
        return CancelClick();
    }
    if (Menu && Menu->Clicked("OK")) {
        if (OKClickTest()) {
            // On the button path the editor is finished after the test passes and before the
            // callback runs.
            TextInput->Finish();
            if (ProcessOKClickedFunc()) {
                return OKClick();
            }
        }
        return 0;
    }
    const bool escape = GameKeyHit(VK::Escape) != 0;
    // Escape cancels only when a Cancel button exists; otherwise it is ignored here.
    if (Menu && (Menu->Clicked("Cancel") || (escape && HasCancel()))) {
        TextInput->Finish();
        return CancelClick();
    }
    return 0;
}

int TDialogTextInput::Draw() {
    if (!Active) {
        return 0;
    }
    TDialog::Draw();
    if (!DrawDisabled) {
        if (DrawBox && BoxColor) {
            BoxColor->Apply();
            // The box spans the panel less BoxBorderH on each side, for example w 400 with
            // BoxBorderH 40 gives a 320 width. It is padded by BoxBorderV above and below the
            // field, and OffsetX and OffsetY move it with the dialog's slide.
            platform::DrawRect(static_cast<float>(x + BoxBorderH) + OffsetX,
                               fieldY_ - static_cast<float>(BoxBorderV) + OffsetY,
                               static_cast<float>(w - 2 * BoxBorderH),
                               FieldHeight() + static_cast<float>(2 * BoxBorderV));
            TColor::Restore();
        }
        TextInput->OffsetX = OffsetX;
        TextInput->OffsetY = OffsetY;
        TextInput->Draw();
    }
    // Follow-up boxes are drawn last so they cover the field, optionally over a half dim.
    if (DialogOK) {
        if (DimWhenShowingDialogs) {
            DimScreen(0.5f);
        }
        DialogOK->Draw();
    }
    if (OKClickedDialog) {
        OKClickedDialog->Draw();
    }
    return 1;
}

void TDialogTextInput::Finalise() {
    TDialog::Finalise();
    if (TextInput) {
        TextInput->Active = 0;
    }
    GameServices().BlockKeys = 0; // typing is over: the framework keys work again
}

void TDialogTextInput::Kill() {
    // Keys are unblocked only while still active. The child boxes are killed before the base Kill,
    // and the callbacks are cleared so whatever they captured is released.
    if (Active) {
        GameServices().BlockKeys = 0;
    }
    if (DialogOK) {
        DialogOK->Kill();
        DialogOK.reset();
    }
    if (OKClickedDialog) {
        OKClickedDialog->Kill();
        OKClickedDialog.reset();
    }
    TDialog::Kill();
    if (Text) {
        Text->Kill();
    }
    Text.reset();
    BoxColor.reset();
    ErrorCheckFunc = nullptr;
    ErrorDialogFunc = nullptr;
    OKClickedFunc = nullptr;
}
