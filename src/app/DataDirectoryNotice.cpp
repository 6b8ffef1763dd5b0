#include "app/DataDirectoryNotice.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/storage/DataDirectory.h"

namespace app {

void tellPlayerIfDataDirectoryUnusable(SDL_Window* window) {
    const std::string problem = eng::DataDirectory::problem();
    if (problem.empty()) return;
    const std::string consequence = "Your best score and cubes will be lost when the game closes.";
    // Short lines in the box: an X11 message box does not wrap, and the path can be long.
    std::string boxed = problem + "\n\n" + consequence;
    if (const auto cut = boxed.find("; "); cut != std::string::npos) boxed.replace(cut, 2, ";\n");
    if (!window || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skyhop", boxed.c_str(), window) != 0)
        std::fprintf(stderr, "skyhop: %s %s\n", problem.c_str(), consequence.c_str());
}

} // namespace app
