#pragma once
// Editor-set values of the run itself.

namespace scenes::tuning {

struct FlowTuning {
    float chanceForShop = 0.15f;
    float chanceForSponsor = 0; // no sponsor ship in the game yet
};

inline constexpr FlowTuning flow{};

} // namespace scenes::tuning
