#pragma once
// Editor-set values of the world: the platform chain and its difficulty
// tiers, planet systems and moons, cubes, the way-finder and the landing
// grade. World units are metres; the rocket is about 2 units tall, the view
// about 17 units high and 9.5 wide (half height 8.5), and the rocket lifts
// at about 4.4 m/s^2 net with 8 s of thrust per tank.

namespace scenes::tuning {

struct Tier {
    int score_value; // score from which the tier applies (tier 1: any score)
    int distance;    // centre of the distance band to the next platform
    int offset;      // half width of the band
};

struct MoonTuning {
    float orbitRadius; // from the planet's centre
    float startAngle;  // degrees, where the moon starts its orbit
    float radius;      // of the moon's body
    float speed;       // degrees per second; the sign sets the direction
};

struct WorldTuning {
    // Distance tiers. Tier 1 keeps the next platform within a screen or so
    // (6..12 units: a first hop that a new player manages in a few tries).
    // The bands widen and move out with the score: a tier-4 hop of 19..29
    // units takes most of a tank, so the late game is about fuel and line.
    Tier tiers[4] = {
        {0, 9, 3},
        {5, 13, 3},
        {12, 18, 4},
        {22, 24, 5},
    };
    // A planet system every 5 landings: spawns at scores 4, 9, 14... are
    // planets and the ones at 3, 8, 13... are shops to stock up before them.
    int planetSpawnOnScore = 5;
    // Climbing costs fuel, dropping costs care: a little more down than up.
    float chanceToSpawnUp = 0.4f;
    // Look variants: the plain pad most often, the rarer ones as a treat.
    int variantWeights[4] = {40, 30, 20, 10};
    // A planet system's centre lies 16..22 units from the platform before
    // it, so the outermost moon orbit (11.9 with its body) stays clear of the
    // rocket while it rests there.
    int planetMinRadius = 16;
    int planetMaxRadius = 22;
    // While the rocket is within this range of its start, new platforms never
    // come back toward the launch pad.
    int minRangeFromSpawn = 14;

    // Room kept around a new platform: nothing of the launch pad, the
    // platform it is placed around (or a planet and its moons' whole orbits)
    // in the approach above its landing zone, 2.5 units higher than the zone
    // (4.7 above the deck, two rocket lengths) and 0.8 wider on either side,
    // nothing of the new one in theirs, and 1.5 units between solid parts,
    // so a rocket fits through.
    float approachHeight = 2.5f;
    float approachMargin = 0.8f;
    float clearanceGap = 1.5f;

    // Cubes: about one ordinary platform in three carries one.
    float cubeChanceToSpawn = 0.35f;

    // Moons, in the order they are switched on (one more per planet system).
    // Every orbit clears a rocket resting on the planet's pad (its nose is
    // about 5 units from the centre); directions alternate so neighbouring
    // moons cross the way in at different times. The outermost orbit with
    // its body reaches 11.9, well inside planetMinRadius.
    MoonTuning moons[5] = {
        {6.4f, 30, 0.55f, 30},    {7.6f, 160, 0.65f, -24}, {8.8f, 250, 0.5f, 20},
        {10.0f, 300, 0.45f, -17}, {11.2f, 90, 0.7f, 15},
    };
    // The warm-up whirls the moons round fast, so a player arriving sees
    // their orbits sketched before they settle to a readable pace.
    float moonSpeedWarmupFactor = 6;   // warm-up speed = this x the normal speed
    float moonTrailTime = 1.2f;        // seconds, normal trail: a short comet tail
    float moonTrailTimeWarmup = 0.35f; // short while whirling, or the ring closes
    float moonLerpDuration = 1.5f;

    // Planet body and its pad, which stands a little above the surface.
    float planetRadius = 2.6f;
    float planetPadHeight = 0.2f;

    // Platforms. The landing zone reaches 2.2 above the deck, so a landed
    // rocket is wholly inside it; decks grip the feet so a landed rocket
    // does not slide.
    float fieldWidth = 3.0f;
    float fieldHeight = 2.2f;
    float deckFriction = 0.9f;
    // The launch pad: wider than a platform, an easy first take-off.
    float launchPadWidth = 4.0f;
    float launchPadThickness = 0.5f;
    // Its mast stands left of the rocket: clear of the fins (0.5) and inside
    // the way-finder's arrow (1.45 from the rocket at its nearest).
    float launchMastX = -1.03f;
    // A sponsor ship circles its platform this far from its centre, clear of a
    // landed rocket and of the deck's ends.
    float sponsor_spaceship_distance = 3.0f;
    // A cube is picked up when the rocket comes this close to its centre.
    float cubePickupRadius = 0.45f;

    // Way-finder. The label runs near the screen's edge in the platform's
    // direction: 430 canvas units to the sides (the reference canvas is 1080
    // wide), 700 above and below, and never closer to the edges than 110 at
    // the sides (its half width) or 240 at the top and bottom (the score row
    // and the fuel gauge). So it stays on screen, and on a tall phone (a view
    // 7.8 units wide) it passes beside the arrow where the two are level.
    float indicator_distance = 430;
    float indicator_distance_vertical = 700;
    float indicator_margin_x = 110;
    float indicator_margin_y = 240;
    // The arrow hugs the rocket: just outside its art (nose 1.22 above its
    // origin, fins 0.5 to the sides), with the launch pad's mast inside it.
    float indicator_arrow_distance_further = 1.65f;
    float indicator_arrow_distance_closer = 1.5f;
    // The arrow and the number show while the platform is farther than this.
    // Closer, it is always on screen: the narrowest phone view (9:20) reaches
    // 3.8 units to either side of the rocket and 7 below it.
    int indicator_distance_offset = 3;

    // Landing grade. The quickest settle is about 1.3 s (through the 2.2-unit
    // zone at the safe touchdown speed, then half a second until the body
    // rests), so 1.5 s earns the full time part; a slow, careful descent at
    // about 1 m/s lands near 90 per cent, and hovering for 6 s earns none.
    // Turning: 0.04 is about 5 degrees of total wobble, 0.4 about 45.
    float landing_time_best = 1.5f;
    float landing_time_worst = 6.0f;
    float rotation_best = 0.04f;
    float rotation_worst = 0.4f;
    // The grade pops in a third larger, holds long enough to read, then fades.
    float gradeHoldSeconds = 1.6f;
    float gradeFadeSeconds = 0.6f;
    float gradePopScale = 1.35f;

    // Landing lights pulse gently until the landing, then blend to the landed colour.
    float lightPulseSpeed = 2.5f; // radians per second
    float lightBlendSeconds = 0.35f;
};

inline constexpr WorldTuning world{};

// A broken table would make the band sampling spin or pick no variant.
constexpr bool tiersValid(const WorldTuning& t) {
    for (int i = 0; i < 4; ++i)
        if (t.tiers[i].offset <= 0 || t.tiers[i].distance - t.tiers[i].offset < 0) return false;
    for (int i = 1; i < 4; ++i)
        if (t.tiers[i].score_value <= t.tiers[i - 1].score_value || t.tiers[i].distance <= t.tiers[i - 1].distance)
            return false;
    return t.planetMinRadius < t.planetMaxRadius &&
           t.variantWeights[0] + t.variantWeights[1] + t.variantWeights[2] + t.variantWeights[3] >= 2;
}
static_assert(tiersValid(world), "world tuning: every tier band needs an offset above 0, tiers must climb, "
                                 "planetMinRadius < planetMaxRadius and the variant weights must sum to 2 or more");

// The rocket resting on the platform before a planet system must be out of every moon's reach.
constexpr bool moonsClearThePlatformBefore(const WorldTuning& t) {
    for (const MoonTuning& m : t.moons)
        if (m.orbitRadius + m.radius >= static_cast<float>(t.planetMinRadius)) return false;
    return true;
}
static_assert(moonsClearThePlatformBefore(world), "world tuning: a moon's orbit reaches planetMinRadius");

} // namespace scenes::tuning
