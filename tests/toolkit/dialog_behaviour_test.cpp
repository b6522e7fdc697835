/*
 * Drives the toolkit's modal dialogs and its list box through the same per-tick Manage loop the
 * game uses, with keyboard and mouse input injected by the test-support helpers. The DialogTest
 * fixture creates button and background images of fixed sizes in an ImageFolder and points a fresh
 * global image bank at that folder. It also empties the dialog sound names and, in TearDown,
 * restores the bank, the sounds and the global key flags. Run, Type and PressButton turn input
 * into Manage calls and return the first non-zero result. The tests read 1 as accept and -1 as
 * cancel or No. ListBoxTest builds a five-entry list box with 20-pixel rows and clicks rows by
 * their screen coordinates.
 */
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/game_image.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/text_input.h"
#include "toolkit/toolkit_globals.h"
#include "widgets_test_support.h"

#include <gtest/gtest.h>

#include <set>

using namespace widgets_test;

namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInput();
        for (const char* name :
             {"OK", "OKMO", "Cancel", "CancelMO", "Yes", "YesMO", "No", "NoMO"}) {
            images.Add(name, 80, 30);
        }
        images.Add("input", 400, 200);
        images.Add("inputlong", 600, 220);
        // The previous global bank is kept so TearDown can put it back; the fresh bank keeps
        // images loaded in one test from being found in the next.
        savedBank = ImageBank;
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath(images.Path());
        // The last argument 0 leaves the handle at the top-left (1 mid-handles, as the image bank
        // tests show); "input" must be loaded here because the slide test fetches it with Find.
        ImageBank->Load("input", "", -1, 0);
        ImageBank->Load("inputlong", "", -1, 0);
        // Both sound names are saved as a pair so TearDown can restore them together.
        savedSounds = {DialogMenuSoundMO, DialogMenuSoundClick};
        DialogMenuSoundMO.clear(); // the tests run without sound files
        DialogMenuSoundClick.clear();
    }

    void TearDown() override {
        ImageBank = savedBank;
        DialogMenuSoundMO = savedSounds.first;
        DialogMenuSoundClick = savedSounds.second;
        // An open dialog sets BlockKeys and IgnoreEscapeKey to 1, so a test that fails before its
        // dialog closes would otherwise leave them set for the next test.
        Game.BlockKeys = 0;
        Game.IgnoreEscapeKey = 0;
    }

    // Runs the dialog for up to ticks logic ticks; the first non-zero result, or 0.
    static int Run(TDialog& dialog, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Stops at the first non-zero result, so Run(dialog, 2) calls Manage at most twice and
            // returns 0 if both calls gave 0.
            if (const int r = dialog.Manage()) {
                return r;
            }
        }
        return 0;
    }

    // Types the text and gives the editor a tick per character (and one more).
    static int Type(TDialog& dialog, const std::u32string& text) {
        TypeText(text);
        // For example, Type(dialog, U"Ann\r") runs at most five ticks and returns early if the
        // Enter closes the dialog.
        return Run(dialog, static_cast<int>(text.size()) + 1);
    }

    static void PressButton(TDialog& dialog, const std::string& name) {
        for (const auto& b : dialog.Buttons()) {
            // Button names are compared upper-cased, matching the upper-cased names the image bank
            // stores.
            if (b->name == UpperName(name)) {
                // Presses the button's centre: a button at x 100 with offx 20 and w 80 is clicked
                // at x 160.
                PressMouse(static_cast<int>(b->x + b->offx) + b->w / 2,
                           static_cast<int>(b->y + b->offy) + b->h / 2);
                return;
            }
        }
        // FAIL only ends this helper; the calling test carries on with the failure recorded.
        FAIL() << "no button " << name;
    }

    ImageFolder images;
    std::shared_ptr<TImageBank> savedBank;
    std::pair<std::string, std::string> savedSounds;
};

TEST_F(DialogTest, TextDialogKeepsFourteenCharactersAndAcceptsWithEnter) {
    auto dialog = CreateTextInputDialog(0, "Name?");
    EXPECT_EQ(TDialog::Current(), dialog.get());
    EXPECT_EQ(Game.BlockKeys, 1) << "typing owns the keyboard";
    EXPECT_EQ(Game.IgnoreEscapeKey, 1) << "the dialog owns Escape";
    // Fifteen letters are typed but the dialog keeps fourteen, and Type returns 0 because no Enter
    // was typed.
    EXPECT_EQ(Type(*dialog, U"abcdefghijklmno"), 0);
    EXPECT_EQ(dialog->GetText(), "abcdefghijklmn");
    EXPECT_EQ(Type(*dialog, U"\r"), 1);
    EXPECT_EQ(dialog->GetText(), "Abcdefghijklmn") << "the first letter is upper-cased";
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(TDialog::Current(), nullptr);
    EXPECT_EQ(Game.BlockKeys, 0);
    EXPECT_EQ(Game.IgnoreEscapeKey, 0);
}

TEST_F(DialogTest, TextDialogDropsBannedCharactersAndTakesAccents) {
    auto dialog = CreateTextInputDialog(1, "Name?");
    // The slash, backslash and colon are dropped, and the two dots collapse into one, giving
    // "éèüñ.x".
    Type(*dialog, U"é/è\\ü:ñ..x");
    EXPECT_EQ(dialog->GetText(), "éèüñ.x");
}

TEST_F(DialogTest, EnterOnBlanksAndOKOnAnEmptyFieldDoNothing) {
    auto dialog = CreateTextInputDialog(0, "Name?");
    // Two spaces followed by Enter leave the dialog open and return 0.
    EXPECT_EQ(Type(*dialog, U"  \r"), 0);
    EXPECT_EQ(dialog->Active, 1);
    dialog->TextInput->Text.clear();
    PressButton(*dialog, "OK");
    EXPECT_EQ(Run(*dialog, 2), 0);
    EXPECT_EQ(dialog->Active, 1);
    // Releasing the mouse makes the later PressButton a fresh press rather than a button that is
    // still held.
    ReleaseMouse();
    EXPECT_EQ(Type(*dialog, U"Bo"), 0) << "typing goes on";
    PressButton(*dialog, "OK");
    EXPECT_EQ(Run(*dialog, 1), 1);
    EXPECT_EQ(dialog->GetText(), "Bo");
}

TEST_F(DialogTest, EscapeClosesATextDialogOnlyWithCancel) {
    auto withoutCancel = CreateTextInputDialog(0, "Name?");
    // The Escape key hit and the typed Escape character are both ignored when the dialog has no
    // Cancel button.
    HitKey(VK::Escape);
    EXPECT_EQ(Type(*withoutCancel, U"\x1B"), 0);
    EXPECT_EQ(withoutCancel->Active, 1);
    withoutCancel->Kill();
    EXPECT_EQ(Game.IgnoreEscapeKey, 0) << "killing an open dialog gives Escape back";
    EXPECT_EQ(Game.BlockKeys, 0);

    auto withCancel = CreateTextInputDialog(1, "Name?");
    // With a Cancel button, either the typed Escape character, a bare Escape key hit or a Cancel
    // click closes the dialog with -1.
    EXPECT_EQ(Type(*withCancel, U"\x1B"), -1);
    EXPECT_EQ(withCancel->Active, 0);

    auto byKeyHit = CreateTextInputDialog(1, "Name?");
    HitKey(VK::Escape);
    EXPECT_EQ(Run(*byKeyHit, 1), -1);

    auto byButton = CreateTextInputDialog(1, "Name?");
    PressButton(*byButton, "Cancel");
    EXPECT_EQ(Run(*byButton, 1), -1);
}

TEST_F(DialogTest, RejectedNameShowsTheErrorBoxThenTypingResumes) {
    auto dialog = CreateTextInputDialog(1, "Name?");
    // Returning -1 rejects the text and 0 accepts it, so only "Ann" is refused and "Anne" later
    // goes through.
    dialog->ErrorCheckFunc = [](const std::string& text, std::string& message) {
        message = "Taken";
        return text == "Ann" ? -1 : 0;
    };
    // The rejection leaves Manage returning 0 and opens an OK box, held in DialogOK, stacked above
    // the text dialog.
    EXPECT_EQ(Type(*dialog, U"Ann\r"), 0);
    ASSERT_TRUE(dialog->DialogOK);
    EXPECT_EQ(TDialog::Current(), dialog->DialogOK.get()) << "the error box is on top";
    EXPECT_EQ(dialog->DialogOK->Caption->Text, "Taken");
    HitKey(VK::Escape);
    // The parent's Manage drives the error box. Escape closes that box, while the parent still
    // returns 0 and keeps its text.
    EXPECT_EQ(Run(*dialog, 1), 0);
    EXPECT_FALSE(dialog->DialogOK);
    EXPECT_EQ(TDialog::Current(), dialog.get());
    EXPECT_EQ(Game.IgnoreEscapeKey, 1) << "the error box leaves the Escape flag alone";
    EXPECT_EQ(dialog->GetText(), "Ann");
    EXPECT_EQ(Type(*dialog, U"e\r"), 1);
    EXPECT_EQ(dialog->GetText(), "Anne");
}

TEST_F(DialogTest, OKClickedFuncCanKeepTheDialogOpen) {
    auto dialog = CreateTextInputDialog(0, "Name?");
    int calls = 0;
    // The callback returns 0 on the first Enter, which keeps the dialog open, and 1 on the second,
    // which closes it.
    dialog->OKClickedFunc = [&calls](TDialogTextInput&) { return ++calls >= 2 ? 1 : 0; };
    EXPECT_EQ(Type(*dialog, U"Kim\r"), 0);
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(Type(*dialog, U"\r"), 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(DialogTest, YesNoAnswersByKeysAndButtons) {
    struct Case {
        int key;
        const char* button;
        int result;
    };
    // Each case is a key to hit or a button to press, with the expected result. Enter and Space
    // answer Yes; Escape answers No.
    const std::vector<Case> cases = {{TDialogYesNo::KeyY, nullptr, 1},
                                     {TDialogYesNo::KeyN, nullptr, -1},
                                     {VK::Escape, nullptr, -1},
                                     {VK::Enter, nullptr, 1},
                                     {VK::Space, nullptr, 1},
                                     {0, "Yes", 1},
                                     {0, "No", -1}};
    for (const auto& c : cases) {
        // Input is reset and a new dialog is built per case so a key or press from one case cannot
        // answer the next.
        ResetInput();
        int yesCalls = 0, noCalls = 0;
        auto dialog = CreateYesNoDialog("Sure?");
        dialog->YesFunc = [&yesCalls] { return ++yesCalls; };
        dialog->NoFunc = [&noCalls] { return ++noCalls; };
        if (c.button) {
            PressButton(*dialog, c.button);
        } else {
            HitKey(c.key);
        }
        EXPECT_EQ(Run(*dialog, 1), c.result) << "key " << c.key;
        // Exactly one callback runs: YesFunc for a result of 1 and NoFunc for -1.
        EXPECT_EQ(yesCalls, c.result == 1 ? 1 : 0);
        EXPECT_EQ(noCalls, c.result == -1 ? 1 : 0);
        EXPECT_EQ(dialog->Active, 0);
    }
}

TEST_F(DialogTest, YesNoButtonsSitSideBySideInsideThePanel) {
    auto dialog = CreateYesNoDialog("Sure?");
    auto yes = dialog->Menu->FindButton("Yes");
    auto no = dialog->Menu->FindButton("No");
    ASSERT_TRUE(yes && no);
    // No sits one 80-pixel button width plus a 50-pixel gap to the right of Yes; 80 is the width
    // of the fixture's button images.
    EXPECT_FLOAT_EQ(no->x, yes->x + 80 + 50);
    EXPECT_EQ(dialog->w, 600);
    EXPECT_EQ(dialog->x, (ScreenWidth - 600) / 2);
    EXPECT_GE(yes->x, dialog->x);
    EXPECT_LE(no->x + no->w, dialog->x + dialog->w);
    // The bottom of the Yes button lies on the panel's inner bottom edge, that is, its height
    // minus one Border.
    EXPECT_FLOAT_EQ(yes->y + yes->h, dialog->y + dialog->h - dialog->Border);
}

TEST_F(DialogTest, MessageDialogClosesWithEscapeOrAnyClickWhenAsked) {
    auto dialog = CreateMessageDialog("Hello");
    HitKey(VK::Escape);
    EXPECT_EQ(Run(*dialog, 1), 1);

    auto clickAnywhere = CreateLongMessageDialog("Hello");
    PressMouse(5, 5);
    // (5, 5) lies outside the dialog, so this press is ignored until ClickAnywhereCloses is set;
    // the press is then repeated.
    EXPECT_EQ(Run(*clickAnywhere, 1), 0) << "a press elsewhere does nothing by default";
    clickAnywhere->ClickAnywhereCloses = 1;
    PressMouse(5, 5);
    EXPECT_EQ(Run(*clickAnywhere, 1), 1);
}

TEST_F(DialogTest, ResultArrivesWhenTheClosingSlideEnds) {
    auto dialog = TDialogOK::Create("Bye", ImageBank->Find("input"), 0, 0, 0);
    dialog->SetTransitions(250, 500, 0.5f, 1, 3, 0);
    dialog->Start();
    EXPECT_EQ(dialog->Transitioning, 1);
    EXPECT_GT(dialog->OffsetY, 0) << "opens from below the screen";
    HitKey(VK::Escape);
    // Escape is hit before opening ends and is not read; one tick short of the 250 ms opening, the
    // slide is still running.
    EXPECT_EQ(Run(*dialog, Ticks(250) - 1), 0);
    EXPECT_EQ(dialog->Transitioning, 1) << "keys are not read while opening";
    EXPECT_EQ(Run(*dialog, 1), 0);
    EXPECT_EQ(dialog->Transitioning, 0);
    EXPECT_FLOAT_EQ(dialog->OffsetY, 0);

    HitKey(VK::Escape);
    // Escape must be hit again after the opening. The first Manage call after it starts the
    // closing slide (Transitioning 2) and still returns 0.
    EXPECT_EQ(dialog->Manage(), 0) << "closing starts";
    EXPECT_EQ(dialog->Transitioning, 2);
    float lastOffset = dialog->OffsetY;
    // During the 500 ms closing slide, the offset never shrinks and Manage keeps returning 0 until
    // the final tick.
    for (int i = 1; i < Ticks(500); ++i) {
        EXPECT_EQ(dialog->Manage(), 0) << "tick " << i;
        EXPECT_GE(dialog->OffsetY, lastOffset);
        lastOffset = dialog->OffsetY;
    }
    EXPECT_GT(lastOffset, 0);
    EXPECT_EQ(dialog->Manage(), 1) << "the result on the frame the slide ends";
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(dialog->Manage(), 1) << "and it stays readable";
}

TEST_F(DialogTest, RandomSlidePicksADirectionAtEveryStart) {
    std::set<int> seen;
    for (int i = 0; i < 200 && seen.size() < 4; ++i) {
        auto dialog = TDialogOK::Create("Hi", nullptr, 0, 0, 0);
        // A slide value of 5 makes each Start pick one of the four directions 1 to 4. The loop
        // runs up to 200 starts and stops early once all four have been seen.
        dialog->SetSlide(5, 0);
        dialog->Start();
        EXPECT_GE(dialog->Slide, 1);
        EXPECT_LE(dialog->Slide, 4);
        seen.insert(dialog->Slide);
        // Each dialog is killed so it no longer counts as open before the next one starts.
        dialog->Kill();
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(DialogTest, CurrentIsTheTopmostOpenDialog) {
    EXPECT_EQ(TDialog::Current(), nullptr);
    auto below = CreateMessageDialog("one");
    auto above = CreateYesNoDialog("two");
    // The dialog created last is on top. Answering it with N makes the earlier dialog current
    // again.
    EXPECT_EQ(TDialog::Current(), above.get());
    HitKey(TDialogYesNo::KeyN);
    EXPECT_EQ(Run(*above, 1), -1);
    EXPECT_EQ(TDialog::Current(), below.get());
    // Resetting the only owner destroys the dialog, which takes it off the list of open dialogs.
    below.reset();
    EXPECT_EQ(TDialog::Current(), nullptr) << "a destroyed dialog leaves the list";
}

TEST_F(DialogTest, PanelWithoutBackgroundFitsItsCaptionAndButtons) {
    auto dialog = TDialogOK::Create("A short message", nullptr, 0, 0, 0);
    dialog->Start();
    const float captionW = dialog->Caption->CalcWidth();
    // Without a background image, the width is the caption's pixel width plus a Border on each
    // side. The height must exceed the 30-pixel OK button plus both borders.
    EXPECT_EQ(dialog->w, static_cast<int>(captionW) + 2 * dialog->Border);
    EXPECT_GT(dialog->h, 30 + 2 * dialog->Border);
    EXPECT_EQ(dialog->y, (ScreenHeight - dialog->h) / 2);
}

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInput();
        // The clicks below show the list's top-left corner at (100, 100).
        list = TListBox::Create(100, 100, 200, 200, 500);
        list->Strings = {"Ann", "Bob", "Cy", "Dee", "Eve"};
        list->LineHeight = 20;
        list->DisplayLines = 10;
    }

    void ClickRow(int row) {
        // Clicks five pixels into the row at x 150: row 1 is clicked at y 125 and row 9 at y 285.
        PressMouse(150, 100 + row * 20 + 5);
        list->Manage();
        ReleaseMouse();
    }

    std::shared_ptr<TListBox> list;
};

TEST_F(ListBoxTest, ClickSelectsAndASecondClickSoonIsADoubleClick) {
    ClickRow(1);
    EXPECT_EQ(list->Index, 1);
    EXPECT_EQ(list->Value, "Bob");
    // A single click selects the row but reports no double click (-1).
    EXPECT_EQ(list->GetDoubleClicked(), -1);
    ClickRow(1);
    EXPECT_EQ(list->GetDoubleClicked(), 1);
    EXPECT_EQ(list->GetDoubleClicked(), -1) << "read once";
    // Running past the 500 ms double-click window lets the next click on row 1 count as a fresh
    // single click.
    for (int i = 0; i < Ticks(500) + 1; ++i) {
        list->Manage();
    }
    ClickRow(1);
    EXPECT_EQ(list->GetDoubleClicked(), -1) << "too late for a double click";
    // Row 9 is within the ten display lines but past the fifth string, so the selection stays on
    // row 1.
    ClickRow(9);
    EXPECT_EQ(list->Index, 1) << "a click below the last row selects nothing";
}

TEST_F(ListBoxTest, ArrowKeysMoveWithinTheList) {
    list->SetIndex(0);
    KeysDown[TListBox::KeyUp] = 1;
    list->Manage();
    // Up at index 0 stays at 0.
    EXPECT_EQ(list->Index, 0);
    // Up is released for a tick so the following Down counts as a new press.
    KeysDown[TListBox::KeyUp] = 0;
    list->Manage();
    KeysDown[TListBox::KeyDown] = 1;
    list->Manage();
    EXPECT_EQ(list->Index, 1);
    list->Manage();
    EXPECT_EQ(list->Index, 1) << "held: the repeat waits 400 ms";
}

TEST_F(ListBoxTest, SelectionScrollsIntoViewWithALimit) {
    list->Limit = 2;
    list->SetIndex(4);
    // With a Limit of 2, selecting index 4 scrolls to TopIndex 3 so that rows 3 and 4 show (4 - 2
    // + 1 = 3).
    EXPECT_EQ(list->TopIndex, 3);
    EXPECT_EQ(list->GetTempLimit(), 5);
    list->SetIndex(1);
    EXPECT_EQ(list->TopIndex, 1);
    // TopIndex is clamped to the range 0 to 3 (five strings minus the limit of 2), so 10 becomes 3
    // and -2 becomes 0.
    list->SetTopIndex(10);
    EXPECT_EQ(list->TopIndex, 3);
    list->SetTopIndex(-2);
    EXPECT_EQ(list->TopIndex, 0);
    list->ClearIndex();
    EXPECT_EQ(list->Index, -1);
    EXPECT_EQ(list->Value, "");
}

} // namespace
