#pragma once
// Editor-set values of the deep-space backdrop: the sky gradient and the
// star layers, far to near. A layer follows the rocket at `speed` of its
// motion (1: with the rocket, so it stands still on screen), so far layers
// have a speed close to 1. One tile of a layer is `tileSize` units square;
// the view is about 9.5 x 17 units, and the grid of 5 x 5 tiles keeps the
// view covered while a layer waits out the 2 s between its jumps.
#include <cstdint>

#include "platform/math/Math.h"

namespace scenes::tuning {

struct StarLayerTuning {
    const char* name;
    float speed;
    int tileSize;
    int stars; // per tile
    float minRadius, maxRadius;
    float minBrightness, maxBrightness;
    float brightShare; // stars with a halo
    int glows;         // nebula glows per tile
    float glowRadius;
    std::uint32_t seed;
};

struct BackdropTuning {
    eng::Color skyTop = eng::Color::rgb(0x0d1536);
    eng::Color skyBottom = eng::Color::rgb(0x04060e);
    eng::Color starColor = eng::Color::rgb(0xdde6ff);
    eng::Color nebula[3] = {eng::Color::rgb(0x5b3cc4, 0.16f), eng::Color::rgb(0x1f6fd1, 0.14f),
                            eng::Color::rgb(0xb03c8c, 0.12f)};
    int tilesAcross = 5;
    StarLayerTuning layers[4] = {
        {"Nebula Layer", 0.94f, 48, 0, 0, 0, 0, 0, 0, 4, 10.f, 7},
        {"Far Stars", 0.86f, 32, 520, 0.014f, 0.032f, 0.22f, 0.6f, 0.01f, 0, 0, 11},
        {"Mid Stars", 0.72f, 32, 170, 0.028f, 0.055f, 0.4f, 0.85f, 0.04f, 0, 0, 23},
        {"Near Stars", 0.5f, 32, 45, 0.05f, 0.085f, 0.6f, 1.0f, 0.12f, 0, 0, 37},
    };
};

inline constexpr BackdropTuning backdrop{};

constexpr bool backdropValid(const BackdropTuning& t) {
    if (t.tilesAcross < 3 || t.tilesAcross % 2 == 0) return false;
    for (const StarLayerTuning& l : t.layers)
        if (!(l.speed >= 0 && l.speed < 1) || l.tileSize <= 0 || l.stars < 0 || l.minRadius > l.maxRadius ||
            l.minBrightness > l.maxBrightness || l.glows < 0)
            return false;
    return true;
}
static_assert(backdropValid(backdrop), "backdrop tuning: layers need a speed in 0 .. 1 (1 would never jump), a "
                                       "positive tile, ordered ranges, and an odd grid of at least 3 tiles");

} // namespace scenes::tuning
