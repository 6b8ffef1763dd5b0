#pragma once
// Editor-set values of the asteroid manager, the four asteroid sizes and
// their explosion. World units are metres; the physics step is 1/60 s.
//
// The view: the camera shows 8.5 units above and below its centre, which sits
// 1.5 units above the rocket, and a 9:16 portrait screen is about 4.8 units
// wide either side; its farthest corner is therefore about 11.2 units from
// the rocket. Asteroids must appear outside that and drift in.

namespace scenes::tuning {

struct AsteroidSizeTuning {
    const char* name; // contains "Asteroid": the rocket, platforms and moons recognise it by that
    float radius;     // collider and art radius at scale 1
    float mass;       // kilograms; heavy rocks shove light ones aside
    float drift;      // units/s after the launch impulse (speed = drift * mass)
    float minScale, maxScale;
    float explosionScale;
};

struct HazardTuning {
    // Spawn ring: the inner edge clears the farthest view corner (11.2) by a
    // big asteroid's largest radius (1.1 * 1.2), so nothing pops into view.
    // A landscape window shows more; there the inner edge moves out to clear
    // its view by the same margin.
    int minRadius = 13;
    int maxRadius = 19;
    float viewClearance = 1.32f;
    // The area that asteroids are removed on leaving: the ring, plus room for
    // the biggest asteroid and for the rocket to move on a little before the
    // asteroids behind it are dropped.
    float areaRadius = 24;

    // A new asteroid every 0.45 s while below the caps: an empty area fills
    // within seconds after a leg's cap rises.
    float spawnRate = 0.45f;
    // Hard cap. At 36 asteroids in the area about three are on screen at a
    // time, the busiest a phone screen reads well; the soft cap reaches it at
    // score 18, in the third distance tier (scores 12 to 21), so
    // the fourth tier adds distance rather than rocks.
    int asteroid_limit = 36;
    // Soft cap 0 + 2 per point: the first hop is clear unless it is a field,
    // score 5 has 10, score 10 has 20.
    int start_asteroid_count = 0;
    // About one leg in twelve is an asteroid field of 10 to 18 asteroids: a
    // spike early in a run, a lull late in it.
    float chance_of_asteroid_field = 0.08f;
    int asteroid_field_min_asteroids = 10;
    int asteroid_field_max_asteroids = 19; // excluded

    // Big rocks drift slowly, small ones quicker: all of them well below the
    // rocket's cruise, so a watchful player can always get out of the way.
    AsteroidSizeTuning big{"AsteroidBig", 1.1f, 4.f, 0.5f, 0.9f, 1.2f, 1.4f};
    AsteroidSizeTuning medium{"AsteroidMedium", 0.75f, 2.f, 0.75f, 0.85f, 1.15f, 1.f};
    AsteroidSizeTuning small{"AsteroidSmall", 0.5f, 1.f, 1.0f, 0.85f, 1.15f, 0.75f};
    AsteroidSizeTuning tiny{"AsteroidTiny", 0.3f, 0.5f, 1.3f, 0.85f, 1.15f, 0.55f};
    float restitution = 0.45f; // rocks bounce off each other and the planets, losing some speed
    float friction = 0.3f;

    // The explosion lives until its slowest particle has faded.
    float explosionDelay = 2.f;
};

inline constexpr HazardTuning hazards{};

// A broken table would hang the ring sampling, spawn asteroids outside the
// area (never removed) or draw field counts from an empty range.
constexpr bool hazardsValid(const HazardTuning& t) {
    const AsteroidSizeTuning* sizes[] = {&t.big, &t.medium, &t.small, &t.tiny};
    for (const AsteroidSizeTuning* s : sizes) {
        if (s->radius <= 0 || s->mass <= 0 || s->drift < 0 || s->minScale <= 0 || s->minScale > s->maxScale)
            return false;
        if (t.maxRadius + s->radius * s->maxScale >= t.areaRadius) return false;
    }
    return t.minRadius >= 0 && t.minRadius < t.maxRadius && t.viewClearance >= 0 && t.spawnRate > 0 &&
           t.asteroid_limit >= 0 && t.chance_of_asteroid_field >= 0 && t.chance_of_asteroid_field <= 1 &&
           t.asteroid_field_min_asteroids < t.asteroid_field_max_asteroids && t.explosionDelay > 0;
}
static_assert(hazardsValid(hazards), "hazard tuning: the spawn ring needs minRadius < maxRadius, the area must hold "
                                     "the ring and the biggest asteroid, and the field range must not be empty");

} // namespace scenes::tuning
