#pragma once
// Where the game's window opens: never larger than the usable area of its
// screen (the desktop minus task bars and menus), scaled down with its
// proportions kept, and wholly on that screen.
struct SDL_Window;

namespace app {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The rect a window asking for `w` x `h` gets inside `usable`: the same size
// when it fits, else the largest of the same proportions that does; centred.
WindowRect fitWindow(int w, int h, const WindowRect& usable);

// Moves and resizes `window` so (fitWindow with its screen's usable area). No
// change when the screen cannot tell its usable area.
void placeOnScreen(SDL_Window* window);

} // namespace app
