#pragma once
// The power-ups' part of the "Game" scene: the "PowerUps" object below the
// rocket (facade, laser, shield, repeller and its hum, the shield picture and
// the repeller's force field), their three buttons on the HUD with their
// show and hide markers, the repeller's countdown panel, and the laser beam.
#include "platform/core/Template.h"
#include "scenes/GameSceneParts.h"

namespace scenes {

// Needs parts.rocket, parts.uiCanvas and parts.asteroidManager.
void addPowerUps(eng::Scene& scene, GameSceneParts& parts);

// The beam: a LineParticle, its particle system, Laser and its fade.
eng::Template laserBeamTemplate();

} // namespace scenes
