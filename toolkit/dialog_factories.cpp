/*
 * Builds the game's ready-made dialogs. Each factory looks up a panel image by name, creates the
 * dialog kind and applies the shared look through StyleDialog. It then hands the dialog to Open,
 * which starts it and restarts frame timing. The text-input factory also sets the layout values
 * that SetupText reads, and routes that dialog's error messages to CreateErrorDialog.
 */
#include "toolkit/dialog_factories.h"

#include "toolkit/color.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/game_image.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"
#include "toolkit/text_input.h"
#include "toolkit/toolkit_globals.h"

namespace {
constexpr int NameLength = 14;
constexpr int ButtonGap = 50;
const char* const NameBannedChars = "\"|*\\/:;~?<>";

std::shared_ptr<TGameImage> Panel(const std::string& name) {
    return ImageBank->Find(name);
}

std::shared_ptr<TShadow> CaptionShadow() {
    return TShadow::Create(1, 1, 0.6f);
}

// The look shared by every factory dialog.
void StyleDialog(TDialog& dialog, int r, int g, int b) {
    dialog.Shadow = TShadow::Create(3, 3, 0.4f);
    dialog.DrawHighlight = 0;
    dialog.SetupCaption(TextFont20, TColor::Create(r, g, b), CaptionShadow(), nullptr);
}

// Start comes before the timing restart, so the time spent starting is not counted. The same
// pointer is returned so each factory can end with a single return.
template <typename D> std::shared_ptr<D> Open(std::shared_ptr<D> dialog) {
    dialog->Start();
    GameServices().RestartFrameTiming();
    return dialog;
}

std::shared_ptr<TDialogOK> MessageOn(const std::string& panel, const std::string& text, int r,
                                     int g, int b) {
    auto dialog = TDialogOK::Create(text, Panel(panel), 0, 0, 0);
    StyleDialog(*dialog, r, g, b);
    return Open(dialog);
}
} // namespace

std::shared_ptr<TDialogTextInput> CreateTextInputDialog(int withCancel,
                                                        const std::string& caption) {
    // The width, position and pixel limit are all 0, and the name limit is NameLength, 14
    // characters.
    auto dialog = TDialogTextInput::Create(caption, "", NameLength, Panel("input"), 0, 0, 0, 0);
    dialog->Gap = 11;
    dialog->BoxBorderH = 40;
    dialog->MenuCreate(withCancel, ButtonGap);
    StyleDialog(*dialog, 255, 255, 255);
    // This must follow MenuCreate and the Gap and BoxBorderH settings, because SetupText lays out
    // the dialog and places the menu with them. It also clears the OKButton flag that MenuCreate
    // set.
    dialog->SetupText(TextFont20, TColor::Create(255, 255, 255), CaptionShadow(), 0, nullptr);
    auto& input = *dialog->TextInput;
    input.CursorCol = TColor::Create(255, 255, 255);
    input.BannedChars = NameBannedChars;
    input.AllowExtendedChars = 1;
    input.FileNameSafe = 1;
    // A failed ErrorCheckFunc in the text dialog therefore shows a red box on the long panel.
    dialog->ErrorDialogFunc = [](const std::string& message) { return CreateErrorDialog(message); };
    return Open(dialog);
}

std::shared_ptr<TDialogOK> CreateErrorDialog(const std::string& text) {
    return MessageOn("inputlong", text, 255, 0, 0);
}

std::shared_ptr<TDialogOK> CreateMessageDialog(const std::string& text) {
    return MessageOn("input", text, 255, 255, 255);
}

std::shared_ptr<TDialogOK> CreateLongMessageDialog(const std::string& text) {
    return MessageOn("inputlong", text, 255, 255, 255);
}

std::shared_ptr<TDialogYesNo> CreateYesNoDialog(const std::string& text) {
    // Pending keys are flushed before the dialog exists, so a key still held from earlier cannot
    // answer it.
    FlushKeys();
    auto dialog = TDialogYesNo::Create(text, Panel("inputlong"), 0, 0, 0, 1, ButtonGap);
    StyleDialog(*dialog, 255, 255, 255);
    return Open(dialog);
}
