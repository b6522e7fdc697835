/*
 * Shows a message to the player. With no display open the text goes to the system message box.
 * Otherwise the text is wrapped and drawn as a centred, bordered box with a drop shadow and a
 * prompt, redrawn every 10 ms until a key, mouse button or close event arrives. Keys and pointer
 * buttons are flushed before the loop and after it, so the closing press does not reach the game.
 */
#include "toolkit/message_box.h"

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/render.h"
#include "platform/system.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/text_helpers.h"

namespace {
// Drains queued events until it finds a key down, mouse down or close event. Every other event
// polled on the way is consumed and lost.
bool AnyKeyOrButtonPressed() {
    platform::Event event;
    while (platform::PollEvent(event)) {
        if (event.kind == platform::Event::Kind::KeyDown ||
            event.kind == platform::Event::Kind::MouseDown ||
            event.kind == platform::Event::Kind::Close) {
            return true;
        }
    }
    return false;
}
} // namespace

void ShowMessageBox(const std::string& message, int width, int height) {
    if (!platform::DisplayIsOpen()) {
        platform::ShowMessageBox("Lattice Marquee", message, false);
        return;
    }
    // A box wider than the screen gets a negative x.
    int x = (ScreenWidth - width) / 2;
    int y = (ScreenHeight - height) / 2;
    platform::ResetDrawState();
    platform::SetImageFont(nullptr);
    FlushKeysAndMouse();
    int lineHeight = platform::TextHeight("ABCXYZ");
    // Lines wrap to the box width minus 20 pixels of margin.
    auto lines = WrapLines(SplitLines(message), static_cast<float>(width - 20), nullptr, 1.0f);
    // A script or headless run has nobody to press a key: show the box for one frame only.
    bool waitForKey = !platform::Headless();
    do {
        platform::SetColor(0, 0, 0);
        platform::DrawRect(static_cast<float>(x + 4), static_cast<float>(y + 4),
                           static_cast<float>(width), static_cast<float>(height));
        platform::SetColor(150, 150, 150);
        platform::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                           static_cast<float>(height));
        platform::SetColor(220, 220, 200);
        platform::DrawLine(x, y, x + width, y);
        platform::DrawLine(x, y + height, x + width, y + height);
        platform::DrawLine(x, y, x, y + height);
        platform::DrawLine(x + width, y, x + width, y + height);
        float lineY = static_cast<float>(y + 10);
        for (const std::string& line : lines) {
            // Lines are centred on the screen rather than on the box, which matches because the
            // box is centred too.
            float lineX = (ScreenWidth - platform::TextWidth(line)) / 2.0f;
            platform::SetColor(0, 0, 0);
            platform::SetAlpha(0.5f);
            platform::DrawText(line, lineX + 1, lineY + 1);
            platform::SetAlpha(1);
            platform::SetColor(0, 220, 220);
            platform::DrawText(line, lineX, lineY);
            lineY += static_cast<float>(lineHeight);
        }
        const std::string press = "<press any key>";
        platform::SetColor(0, 220, 0);
        // The prompt sits one line height plus 10 pixels above the box's bottom edge.
        platform::DrawText(press, (ScreenWidth - platform::TextWidth(press)) / 2.0f,
                           y + height - 10 - lineHeight);
        platform::Flip(1);
        if (!waitForKey) {
            break;
        }
        platform::Delay(10);
    } while (!AnyKeyOrButtonPressed());
    platform::SetColor(255, 255, 255);
    FlushKeysAndMouse();
}
