/*
 * Implements a one-line text field fed from the game's character queue. Manage drains the queue
 * each tick through TakeChar, which handles Backspace, Enter and Escape and passes every other
 * code through CanAppend before Append stores it as UTF-8. Init sets fonts, colours and the
 * starting text and then calls Reset, which activates the field and blocks the framework keys;
 * Finish undoes that when Enter accepts or Escape aborts. Draw shows the text, a flashing
 * underscore cursor and optional dots for the remaining places, choosing the bitmap font, the
 * field font or the current font in that order.
 */
#include "toolkit/text_input.h"

#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/text_helpers.h"

#include <algorithm>

namespace {
using platform::utf8::IsContinuation;

// Validity comes entirely from the platform's scalar-value test.
bool IsValidCodePoint(char32_t cp) {
    return platform::utf8::IsScalarValue(cp);
}

// Blank means space, tab, no-break space or ideographic space.
bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x3000;
}
} // namespace

// Example: 'é' (0xE9) becomes 'É' (0xC9); 0xF7 is the division sign and has no capital, and 'ÿ'
// maps outside Latin-1 to 'Ÿ' (0x178). Other code points, including 'ß', are returned unchanged.
char32_t UpperCodePoint(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') {
        return cp - 32;
    }
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) {
        return cp - 32;
    }
    if (cp == 0xFF) {
        return 0x178;
    }
    return cp;
}

// ---- TTextInput ----

std::shared_ptr<TTextInput> TTextInput::Create(int maxLength, int maxPixelWidth) {
    // A shadow object is always created, so Draw shadows the text unless TextShadow is later
    // reset.
    auto input = std::make_shared<TTextInput>();
    input->MaxLength = maxLength;
    input->MaxPixelWidth = maxPixelWidth;
    input->TextShadow = std::make_shared<TShadow>();
    return input;
}

void TTextInput::Init(std::shared_ptr<platform::ImageFont> font, const std::string& text, int x,
                      int y, std::shared_ptr<TBitmapFont> bitmapFont) {
    Font = std::move(font);
    BitmapFont = std::move(bitmapFont);
    // The limit holds for a given starting text too.
    auto codePoints = Utf8ToCodePoints(text);
    // Truncation works on code points, so a multi-byte character is never cut in half; a negative
    // MaxLength skips truncation.
    if (MaxLength >= 0 && static_cast<int>(codePoints.size()) > MaxLength) {
        codePoints.resize(static_cast<size_t>(MaxLength));
    }
    Text = CodePointsToUtf8(codePoints);
    // CurrentChar is one-based and points just past the last character.
    CurrentChar = Utf8Length(Text) + 1;
    X = x;
    Y = y;
    TextCol = TColor::Create(255, 255, 255);
    DotCol = TColor::Create(150, 150, 150);
    CursorCol = TColor::Create(0, 255, 255);
    SetCursorFlashSpeed(250);
    Reset();
}

void TTextInput::Reset() {
    Active = 1;
    Done = 0;
    GameServices().BlockKeys = 1; // typed letters such as "P" must not reach the framework keys
    // Flushing drops keys pressed before the field opened, so they never arrive as typed text.
    FlushKeys();
}

void TTextInput::Finish() {
    Active = 0;
    Done = 1;
    GameServices().BlockKeys = 0;
    // The key or click that ended the input is flushed with the mouse state, so it does not also
    // act on the screen behind.
    FlushKeysAndMouse();
}

void TTextInput::SetCursorFlashSpeed(int ms) {
    // ManageCursor compares the counter, advanced by Delta, with this converted period.
    CursorFlashSpeed = static_cast<int>(GameServices().CalcAnimLength(ms));
    CursorFlashCounter = 0;
    CursorOn = 1;
}

void TTextInput::MakeCharsFileNameSafe() {
    // The banned list is replaced, not extended.
    BannedChars = "\"|*\\/:;~?<>,+=%";
    FileNameSafe = 1;
}

float TTextInput::GetWidth(const std::string& extra) const {
    const std::string text = Text + extra;
    if (BitmapFont) {
        return static_cast<float>(BitmapFont->StringWidth(text));
    }
    if (Font) {
        return static_cast<float>(Font->TextWidth(text));
    }
    return static_cast<float>(platform::TextWidth(text));
}

bool TTextInput::IsBanned(char32_t cp) const {
    // BannedChars is decoded afresh on every call, so changes to it take effect at once.
    for (char32_t banned : Utf8ToCodePoints(BannedChars)) {
        if (banned == cp) {
            return true;
        }
    }
    return false;
}

bool TTextInput::CanAppend(char32_t cp) const {
    // Invalid code points, the replacement character and banned characters are refused before any
    // other test.
    if (!IsValidCodePoint(cp) || cp == platform::utf8::kReplacement || IsBanned(cp)) {
        return false;
    }
    if (NumbersOnly && !(cp >= '0' && cp <= '9')) {
        return false;
    }
    // With AllowExtendedChars off, only printable ASCII (32 to 126) passes.
    const bool plain = cp >= 32 && cp <= 126;
    // Code points 127-159 are control characters (DEL and the C1 set): never text.
    const bool extended = cp >= 160 && AllowExtendedChars;
    if (!plain && !extended) {
        return false;
    }
    if (FileNameSafe && (cp == '/' || cp == '\\')) {
        return false;
    }
    // Text.back() is a byte, but UTF-8 continuation bytes never equal '.', so this tests the last
    // character.
    if (FileNameSafe && cp == '.' && !Text.empty() && Text.back() == '.') {
        return false;
    }
    // Since a length is never negative, a negative MaxLength refuses every character.
    if (Utf8Length(Text) >= MaxLength) {
        return false;
    }
    // The width is measured with the candidate appended; a MaxPixelWidth of 0 or less disables the
    // test.
    if (MaxPixelWidth > 0 && GetWidth(CodePointToUtf8(cp)) > static_cast<float>(MaxPixelWidth)) {
        return false;
    }
    return true;
}

void TTextInput::Append(char32_t cp) {
    // CanAppend tested the typed form; the upper-cased form is appended without another check.
    if (UppercaseFirstCharAsTyped && Text.empty()) {
        cp = UpperCodePoint(cp);
    }
    Text += CodePointToUtf8(cp);
    CurrentChar = Utf8Length(Text) + 1;
    PlayTypingSound();
}

void TTextInput::RemoveLast() {
    if (Text.empty()) {
        return;
    }
    // Walks back to the lead byte of the last character: for "aé" (61 C3 A9) end goes from 2 to 1
    // and the erase leaves "a".
    size_t end = Text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(Text[end]))) {
        --end;
    }
    Text.erase(end);
    CurrentChar = Utf8Length(Text) + 1;
    PlayTypingSound();
}

bool TTextInput::TextAcceptable() const {
    // Empty text counts as blank, because the loop never runs.
    bool blank = true;
    bool dotsOnly = true;
    for (char32_t cp : Utf8ToCodePoints(Text)) {
        blank = blank && IsBlank(cp);
        dotsOnly = dotsOnly && (cp == '.' || IsBlank(cp));
    }
    if (blank) {
        return AllowNull != 0;
    }
    // Example: "  ." is not blank but is dots and blanks only, so it is refused in file-name-safe
    // mode.
    return !(FileNameSafe && dotsOnly);
}

int TTextInput::Manage() {
    if (!Active) {
        return 0;
    }
    // An input method, key repeat or a slow frame queues several characters at once: each one
    // counts, and all of them are in before an OK press of the same tick reads the text.
    for (int code = GameGetChar(); code != 0; code = GameGetChar()) {
        const int result = TakeChar(code);
        if (result != 0) {
            return result;
        }
    }
    ManageCursor();
    return 0;
}

int TTextInput::TakeChar(int code) {
    const auto cp = static_cast<char32_t>(code);
    // The control codes are matched before the filters, which would otherwise refuse them.
    if (code == KeyBackspace) {
        RemoveLast();
    } else if (code == KeyEnter) {
        if (PlayTypingSoundOnEnter) {
            PlayTypingSound();
        }
        if (TextAcceptable()) {
            Finish();
            return 1;
        }
        // A refused Enter leaves the field active and drops the rest of the queued keys.
        FlushKeys();
    } else if (code == KeyEscape) {
        // With AllowEscToAbort off, Escape is ignored and typing continues.
        if (AllowEscToAbort) {
            if (ClearTextOnEscape) {
                Text.clear();
                CurrentChar = 1;
            }
            Finish();
            return -1;
        }
    } else if (code > 0 && CanAppend(cp)) {
        Append(cp);
    }
    return 0;
}

void TTextInput::ManageCursor() {
    CursorFlashCounter += Delta;
    // The counter restarts at 0 rather than keeping the overshoot, so a slow frame makes that
    // flash slightly longer.
    if (CursorFlashCounter >= static_cast<float>(CursorFlashSpeed)) {
        CursorOn = CursorOn ? 0 : 1;
        CursorFlashCounter = 0;
    }
}

void TTextInput::PlayTypingSound() {
    PlayWidgetSound(TypingSound, TypingChannel);
}

void TTextInput::Draw() {
    // ForceDraw keeps the field visible after Finish has deactivated it.
    if (!Active && !ForceDraw) {
        return;
    }
    const float x = static_cast<float>(X) + OffsetX;
    const float y = static_cast<float>(Y) + OffsetY;
    const int length = Utf8Length(Text);
    // The main text is shadowed whenever a shadow object exists.
    DrawFieldText(Text, x, y, TextCol, TextShadow != nullptr);
    float after = x + GetWidth("");
    // The cursor disappears once the text fills MaxLength.
    if (length < MaxLength && DrawUnderscore && CursorOn) {
        DrawFieldText("_", after, y + static_cast<float>(CursorYOffset), CursorCol, false);
    }
    if (DrawDots) {
        // The cursor position counts as one of the MaxLength places.
        const int dots = MaxLength - length - 1;
        if (dots > 0) {
            // The dots start after the underscore, measured as the width the underscore adds to
            // the current text.
            after += GetWidth("_") - GetWidth("");
            DrawFieldText(std::string(static_cast<size_t>(dots), '.'), after, y, DotCol, false);
        }
    }
}

void TTextInput::DrawFieldText(const std::string& text, float x, float y,
                               const std::shared_ptr<TColor>& color, bool shadow) const {
    // An empty string also skips the colour apply and restore.
    if (text.empty()) {
        return;
    }
    if (color) {
        color->Apply();
    }
    if (shadow && TextShadow) {
        TextShadow->ApplyToText();
        // TextAlpha is a global and keeps this value after the call, so later shadowed text uses
        // it too.
        TextAlpha = color ? color->Alpha : 1.0f;
    }
    if (BitmapFont) {
        if (shadow && TextShadow) {
            BitmapFont->DrawAlignedWithShadow(text, x, y, 0, 1, 1);
        } else {
            BitmapFont->DrawAligned(text, x, y, 0, 1, 1, 0);
        }
    } else {
        platform::SetImageFont(Font);
        // The TrueType path always rounds to whole pixels.
        DrawTextLeft(text, x, y, shadow ? 1 : 0, 1);
    }
    TColor::Restore();
}
