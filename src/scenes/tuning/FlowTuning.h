#pragma once
// Editor-set values of the run itself.

namespace scenes::tuning {

struct FlowTuning {
    float chanceForShop = 0.15f;
    float chanceForSponsor = 0.2f; // about one platform in five carries the sponsor ship
};

inline constexpr FlowTuning flow{};

} // namespace scenes::tuning
