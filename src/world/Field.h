#pragma once
// A platform's landing zone: a trigger on the object named "Field" below the
// platform. It tells the rocket's landing grader when the rocket comes and
// goes, and asks its platform every physics step whether the rocket landed.
// A collider counts as the rocket when its object's name contains "Rocket".
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Collider;
}

namespace game {

class Platform;

class Field : public eng::Component {
public:
    eng::Ref<Platform> platform; // the parent's, else the grandparent's

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    // The rocket is made of several hull colliders; it is inside while any
    // of them is, so the grader hears one enter and one leave.
    std::vector<eng::Ref<eng::Collider>> inside_;
    bool isInside(const eng::Collider& c) const;
};

} // namespace game
