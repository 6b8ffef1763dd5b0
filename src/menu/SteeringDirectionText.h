#pragma once
// Says in words which way a drag turns the rocket, as stored now.
#include <string>

#include "platform/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class SteeringDirectionText : public eng::Component {
public:
    eng::Ref<eng::Text> text; // editor-set

    void update(float dt) override;

    // The stored flag makes a rightward drag turn the nose left when true.
    static std::string describe(bool isRocketRotationClockWise);
};

} // namespace game
