/*
 * Shrinks a window to its display's usable area and centres it there. fitWindow holds the
 * arithmetic alone; placeOnScreen feeds it SDL's measurements and applies the answer.
 */
#include "app/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace app {

WindowRect fitWindow(int w, int h, const WindowRect& usable) {
    WindowRect r{0, 0, std::max(w, 1), std::max(h, 1)};
    // Without a usable area the requested size is kept, at least 1 x 1, at 0,0.
    if (usable.w <= 0 || usable.h <= 0) return r;
    // The 1.0 keeps a window from being enlarged. For 1080 x 1920 in 1920 x 960 the height ratio
    // 0.5 is smallest, giving 540 x 960.
    const double scale = std::min({1.0, double(usable.w) / r.w, double(usable.h) / r.h});
    if (scale < 1.0) {
        r.w = std::max(1, int(std::floor(r.w * scale)));
        r.h = std::max(1, int(std::floor(r.h * scale)));
    }
    r.x = usable.x + (usable.w - r.w) / 2;
    r.y = usable.y + (usable.h - r.h) / 2;
    return r;
}

void placeOnScreen(SDL_Window* window) {
    if (!window) return;
    // SDL returns a negative index on failure; the first display then stands in.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // The frame and title bar sit outside the window's own size.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    // A 30-high title bar moves the top down by 30 and takes 30 off the height.
    const WindowRect usable{bounds.x + left, bounds.y + top, bounds.w - left - right, bounds.h - top - bottom};
    const WindowRect fitted = fitWindow(w, h, usable);
    if (fitted.w != w || fitted.h != h) SDL_SetWindowSize(window, fitted.w, fitted.h);
    SDL_SetWindowPosition(window, fitted.x, fitted.y);
}

} // namespace app
