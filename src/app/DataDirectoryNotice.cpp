/*
 * Reports a data directory problem by one route: the message box, or stderr if there is no window
 * or SDL cannot show the box. An empty problem text means there is nothing to tell.
 */
#include "app/DataDirectoryNotice.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/storage/DataDirectory.h"

namespace app {

void tellPlayerIfDataDirectoryUnusable(SDL_Window* window) {
    const std::string problem = eng::DataDirectory::problem();
    if (problem.empty()) return;
    const std::string text = problem + " Your best score and cubes will be lost when the game closes.";
    if (!window || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skyhop", text.c_str(), window) != 0)
        std::fprintf(stderr, "skyhop: %s\n", text.c_str());
}

} // namespace app
