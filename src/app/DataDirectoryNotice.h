#pragma once
// Tells the player, once at start-up, when the data directory cannot be used:
// nothing they earn would be kept, so a log line alone is not enough.
struct SDL_Window;

namespace app {

// With a window, an error message box over it; headless, a line on stderr.
void tellPlayerIfDataDirectoryUnusable(SDL_Window* window);

} // namespace app
