/*
 * Switches moons by their position in a fixed list and reports how many are on.
 */
#include "world/PlanetSystem.h"

#include <array>

#include <nlohmann/json.hpp>

namespace game {

void PlanetSystem::SetActiveMoons(int count) {
    // A missing moon keeps its slot, so the others are not renumbered: a count of 2 always means
    // moon1 and moon2.
    const std::array<eng::GameObject*, 5> moons{moon1.get(), moon2.get(), moon3.get(), moon4.get(), moon5.get()};
    for (int i = 0; i < 5; ++i)
        if (moons[static_cast<size_t>(i)]) moons[static_cast<size_t>(i)]->setActive(i < count);
}

int PlanetSystem::ActiveMoonCount() const {
    int n = 0;
    for (const auto* m : {&moon1, &moon2, &moon3, &moon4, &moon5})
        if (*m && (*m)->activeSelf()) ++n;
    return n;
}

void PlanetSystem::writeReport(nlohmann::json& game) const {
    eng::Vec3 p = transform().position();
    game["planetSystems"].push_back({{"position", {p.x, p.y}}, {"activeMoons", ActiveMoonCount()}});
}

} // namespace game
