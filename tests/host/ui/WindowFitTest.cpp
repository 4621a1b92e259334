#include "host/sdl/SdlWindowBackend.h"

#include <gtest/gtest.h>

// A window turned to portrait, or opened in it, must fit on the display it is on.
TEST(WindowFitTest, ASizeTooBigForTheDisplayShrinksKeepingItsShape)
{
    struct Case {
        int w, h, maxW, maxH, fitW, fitH;
    };
    for (const Case c : {Case{1280, 720, 1920, 1050, 1280, 720},  // fits: unchanged
                         Case{720, 1280, 1920, 1050, 590, 1050},  // portrait on a landscape monitor
                         Case{720, 1280, 1280, 800, 450, 800},
                         Case{1280, 720, 1000, 1000, 1000, 562},  // too wide
                         Case{720, 1280, 0, 0, 720, 1280}}) {     // no display bounds known
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.maxW) + "x" +
                     std::to_string(c.maxH));
        const auto [w, h] = host::SdlWindowBackend::FitWithin(c.w, c.h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.fitW);
        EXPECT_EQ(h, c.fitH);
        EXPECT_LE(w, c.maxW > 0 ? c.maxW : w);
        EXPECT_LE(h, c.maxH > 0 ? c.maxH : h);
    }
}
