#pragma once
// Editor-set values of the run itself.

namespace scenes::tuning {

struct FlowTuning {
    float chanceForShop = 0.15f;
    float chanceForSponsor = 0.2f; // about one platform in five carries the sponsor ship
    // A continue clears the rocks within this many units of the platform it
    // puts the rocket back on: the watched video buys a fair restart.
    float continueClearance = 6;
};

inline constexpr FlowTuning flow{};

} // namespace scenes::tuning
