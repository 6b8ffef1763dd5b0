#pragma once
// The root of a planet system (tagged "Planet"): a planet with a landing
// platform and five moons, of which the generator switches on one more for
// every planet system placed before it in the run.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PlanetSystem : public eng::Component {
public:
    // Set in the template.
    eng::Ref<eng::GameObject> moon1, moon2, moon3, moon4, moon5;

    // Moons 1..min(count, 5) on, the rest off.
    void SetActiveMoons(int count);
    int ActiveMoonCount() const;

    void writeReport(nlohmann::json& game) const override;
};

} // namespace game
