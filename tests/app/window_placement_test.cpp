// The window opens on its screen: never larger than the usable area, with
// its portrait proportions kept, and never above or left of that area.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/WindowPlacement.h"

namespace {

using app::WindowRect;

// Checks the fitting arithmetic on plain rectangles first, then the same promise on a real SDL
// window. A window that is too big is scaled by the tighter of its two ratios and centred in the
// usable area, and one that fits keeps its size. The expected values are whole pixels, so
// proportions are compared with a small tolerance.
TEST(WindowPlacement, ShrinksToTheUsableAreaKeepingProportions) {
    struct Case {
        const char* what;
        int w, h;
        WindowRect usable, expected;
    };
    // For the menu bar row the height is tighter: 875 / 1920 scales the width 1080 to 492, x is
    // (1440 - 492) / 2 = 474, and y starts at the area's own 25.
    const Case cases[] = {
        {"fits as asked", 540, 960, {0, 0, 1920, 1040}, {690, 40, 540, 960}},
        {"phone size on a 1280x1024 screen", 1080, 1920, {0, 0, 1280, 1024}, {352, 0, 576, 1024}},
        {"below a menu bar", 1080, 1920, {0, 25, 1440, 875}, {474, 25, 492, 875}},
        {"a second screen to the right", 1080, 1920, {1920, 0, 1080, 1890}, {1928, 0, 1063, 1890}},
        {"wider than the screen", 1920, 1080, {0, 0, 1280, 1024}, {0, 152, 1280, 720}},
        {"no usable area known", 540, 960, {0, 0, 0, 0}, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowRect r = app::fitWindow(c.w, c.h, c.usable);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // An area of zero size cannot contain anything, so that row is judged by its expected
        // value alone.
        if (c.usable.w > 0) {
            EXPECT_GE(r.x, c.usable.x);
            EXPECT_GE(r.y, c.usable.y);
            EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
            EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h);
            EXPECT_NEAR(double(r.w) / r.h, double(c.w) / c.h, 0.01) << "same proportions";
        }
    }
}

TEST(WindowPlacement, ARealWindowIsMovedOntoItsScreen) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL picks its video driver during initialisation, so the variable has to be set before this
    // call. The dummy driver needs no display.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // Too large both ways, so leaving either side alone would fail. The height is the tighter
    // side, needing a factor of 1/2 against 8/9 for the width.
    SDL_Window* window = SDL_CreateWindow("test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, usable.w * 9 / 8,
                                          usable.h * 2, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    app::placeOnScreen(window);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    EXPECT_GE(x, usable.x);
    EXPECT_GE(y, usable.y);
    EXPECT_NEAR(double(w) / h, (usable.w * 9 / 8) / double(usable.h * 2), 0.01) << "same proportions";
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace
