#pragma once
// The world's draw order, back to front: each kind of scene object draws on
// its own layer, and a higher layer draws over a lower one.
namespace scenes::drawLayer {

inline constexpr int sky = -100; // the backdrop; the star layers stack just above it
inline constexpr int planet = -2;
inline constexpr int platform = 0;
inline constexpr int moon = 2;
inline constexpr int cube = 3;
inline constexpr int sponsorShip = 4;   // over the platforms, under the rocket
inline constexpr int repellerField = 4; // behind the asteroids
inline constexpr int asteroid = 5;      // behind the rocket
inline constexpr int rocket = 10;       // with its shield
inline constexpr int explosion = 11;    // the rocket's and the asteroids', over the rocket
inline constexpr int laserBeam = 11;
inline constexpr int wayFinderArrow = 12; // over everything in the world

} // namespace scenes::drawLayer
