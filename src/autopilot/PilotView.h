#pragma once
// What a player sees of a run at one moment: the rocket (where it is, how it
// moves, its fuel and its landing light), the platform to reach and the one
// it left, and the asteroids, moons and planets in view. The autopilot
// decides from this alone.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace eng {
class Scene;
}

namespace pilot {

struct SeenBody {
    enum class Kind { Asteroid, Moon, Planet };
    Kind kind = Kind::Asteroid;
    eng::Vec2 position;
    eng::Vec2 velocity;
    float radius = 0;
};

// A solid platform deck: a box, possibly tilted.
struct SeenDeck {
    eng::Vec2 centre;
    eng::Vec2 halfSize;
    float angle = 0;
};

struct PilotView {
    bool inRun = false;       // a Game scene with its run manager
    bool rocketAlive = false; // the rocket is there and not destroyed
    bool runOver = false;
    std::string causeLine; // the game-over screen's line on why the run ended, while it shows
    int score = 0;
    int tier = 1;      // the distance band the next platform was placed in
    int lastGrade = 0; // the grade shown for the last landing, percent

    eng::Vec2 position, velocity;
    float angle = 0; // degrees, counter-clockwise, 0 = nose up
    float fuel = 0, maxFuel = 0;
    int cans = 0; // spare fuel cans shown on the gauge
    bool tankEmpty = false;
    bool lightGreen = false; // the landing-speed light
    bool legsDown = false;
    float safeSpeed = 0; // the speed at which the light turns red

    bool hasTarget = false;
    eng::Vec2 target;      // where the rocket stands on the next platform
    float targetAngle = 0; // that platform's tilt
    bool hasHome = false;
    eng::Vec2 home; // where it stood on the platform last landed on

    std::vector<SeenBody> hazards; // asteroids and moons in view
    std::vector<SeenBody> planets; // planet bodies in view
    std::vector<SeenDeck> decks;   // platform decks in view, the launch pad among them
    eng::Vec2 viewHalfSize;        // half the camera's view, world units
};

// Reads the scene. Only what is on screen or on the HUD is reported, except
// the next platform, which the way-finder shows even when it is off screen.
PilotView lookAt(eng::Scene& scene);

} // namespace pilot
