#pragma once
// The one-line editor of the text dialogs. It reads typed characters (Unicode code points) from
// the game's character queue, keeps the text as UTF-8 and counts its length in characters.
//
// Typed text ends up in file names (player and saved-game names), so the filter here is the only
// gate: banned characters, control characters (C0, DEL and C1) and invalid code points are dropped
// whatever the keyboard layout or input method delivers. In file-name-safe mode (the default, as
// every text typed in this game names a file) the path separators "/" and "\\" are refused even
// when BannedChars omits them, a "." straight after a "." is refused (so ".." can never be
// formed), and a text made of dots only is not accepted.

#include "platform/utf8.h"
#include "toolkit/game_services.h"

#include <memory>
#include <string>

namespace platform {
class ImageFont;
}
class TBitmapFont;
class TColor;
class TShadow;
class TGameSound;

// The editor's UTF-8 helpers (platform/utf8.h), under the names its callers know.
using platform::utf8::CodePointsToUtf8;
using platform::utf8::CodePointToUtf8;
using platform::utf8::Utf8Length;
using platform::utf8::Utf8ToCodePoints;
// Simple upper-casing of a single code point (ASCII and the Latin-1 letters).
char32_t UpperCodePoint(char32_t codePoint);

class TTextInput {
public:
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;

    std::string Text;
    int MaxLength = 10; // in characters
    int MaxPixelWidth = 0;
    int CurrentChar = 1;
    int Active = 0;
    int Done = 0;
    int ForceDraw = 0;
    int X = 0, Y = 0;
    std::shared_ptr<TColor> TextCol, DotCol, CursorCol;
    std::shared_ptr<TShadow> TextShadow;
    int CursorYOffset = 0;
    std::shared_ptr<platform::ImageFont> Font;
    std::shared_ptr<TBitmapFont> BitmapFont;
    int DrawDots = 0;
    int DrawUnderscore = 1;
    float CursorFlashCounter = 0;
    int CursorFlashSpeed = 0;
    int CursorOn = 1;
    int AllowEscToAbort = 1;
    int AllowNull = 1;
    std::string BannedChars; // UTF-8; every code point in it is refused
    int AllowExtendedChars = 0;
    int NumbersOnly = 0;
    std::shared_ptr<TGameSound> TypingSound;
    int PlayTypingSoundOnEnter = 1;
    float OffsetX = 0, OffsetY = 0;
    int ClearTextOnEscape = 0;
    int UppercaseFirstCharAsTyped = 0;
    // 1: the text will become a file name (see above).
    int FileNameSafe = 1;
    ChannelPtr TypingChannel; // used when the game has no channel array

    static std::shared_ptr<TTextInput> Create(int maxLength, int maxPixelWidth);

    void Init(std::shared_ptr<platform::ImageFont> font, const std::string& text, int x, int y,
              std::shared_ptr<TBitmapFont> bitmapFont);
    void Reset();
    void Finish();
    void SetCursorFlashSpeed(int ms);
    void MakeCharsFileNameSafe();
    float GetWidth(const std::string& extra) const;
    // Takes every waiting character (typing can deliver several in one tick); 1 when Enter accepted
    // the text, -1 when Escape aborted it, else 0.
    int Manage();
    void Draw();
    void PlayTypingSound();

    // Whether the current text may be accepted: not blank unless AllowNull, and in file-name-safe
    // mode not made of dots only.
    bool TextAcceptable() const;
    // Whether a code point may be appended to the text now (filters, length and width limits).
    bool CanAppend(char32_t codePoint) const;

private:
    bool IsBanned(char32_t codePoint) const;
    void Append(char32_t codePoint);
    void RemoveLast();
    int TakeChar(int code);
    void ManageCursor();
    void DrawFieldText(const std::string& text, float x, float y,
                       const std::shared_ptr<TColor>& color, bool shadow) const;
};
