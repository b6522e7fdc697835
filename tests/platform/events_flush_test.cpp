// Flushing input while the display is set up must keep a request to close the game.

#include "platform/events.h"
#include "platform/render.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Kind = platform::Event::Kind;

// Polls until the queue is empty and returns the kinds in the order they came out.
std::vector<Kind> DrainKinds() {
    std::vector<Kind> kinds;
    platform::Event event;
    while (platform::PollEvent(event)) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

TEST(EventFlush, DropsInputButKeepsACloseRequest) {
    // An overwrite flag of 0 keeps a video driver the caller already chose.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    // Clears whatever opening the display queued, so the later checks see only the events pushed
    // here.
    platform::FlushEvents();
    DrainKinds();

    platform::Event key;
    key.kind = Kind::KeyDown;
    key.key = 'A';
    platform::Event close;
    close.kind = Kind::Close;
    // Close sits between two key presses, so the flush must drop input on both sides of it and
    // keep only the Close.
    for (const platform::Event& event : {key, close, key}) {
        platform::PushEvent(event);
    }
    platform::FlushEvents();
    EXPECT_EQ(DrainKinds(), std::vector<Kind>{Kind::Close});

    platform::PushEvent(key);
    platform::FlushEvents();
    EXPECT_TRUE(DrainKinds().empty()) << "a flush with no close request leaves nothing";
    platform::ShutdownVideo();
}
} // namespace
