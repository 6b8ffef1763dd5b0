#pragma once
// The rocket as a designer would lay it out: tagged "Player", named
// "Rocket", hull colliders on children whose names contain "Rocket", the
// feet on "Bottom", the flame and success effects, the animation controller
// with "Legs" and "canLand", and the engine's audio source.
#include "platform/core/Template.h"

namespace eng {
class Scene;
}

namespace scenes {

// An upright rocket's feet reach this far below its origin: it stands on a
// deck with its origin this high above the deck's top.
inline constexpr float kRocketFootHeight = 0.7f;

eng::Template rocketTemplate();

// The explosion and debris effects; they stay in the scene when the rocket
// is switched off, so they are objects of their own that the rocket moves.
void addRocketEffects(eng::Scene& scene);

} // namespace scenes
