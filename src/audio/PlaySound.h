#pragma once
// Lets scene buttons and events play a named sound.
#include <string>

#include "platform/core/Component.h"

namespace game {

class PlaySound : public eng::Component {
public:
    // Plays `name` on the scene's audio manager; nothing without one.
    void Sound(const std::string& name);
};

} // namespace game
