#pragma once
// Turns SDL's events into engine input and application notifications.
union SDL_Event;

namespace eng {
class Engine;
}

namespace app {

struct EventScale {
    float x = 1, y = 1; // window points to output pixels (high-DPI)
    float outputW = 0, outputH = 0;
};

// Applies one event; returns false for the window being closed.
bool handleSdlEvent(const SDL_Event& event, eng::Engine& engine, const EventScale& scale);

} // namespace app
