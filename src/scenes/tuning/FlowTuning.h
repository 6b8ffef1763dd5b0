#pragma once
// Editor-set values of the run itself.

namespace scenes::tuning {

struct FlowTuning {
    float chanceForShop = 0.15f;
    float chanceForSponsor = 0.2f; // about one platform in five carries the sponsor ship
    // The rocket stands on the first platform: its feet reach 0.7 below its origin.
    float rocketSpawnHeight = 0.7f;
};

inline constexpr FlowTuning flow{};

} // namespace scenes::tuning
