#pragma once
// Starts the services in the deployment's services environment (the
// "servicesEnvironment" deployment setting) when its object is created.
// Success is silent; a failure is an unhandled error in the log.
#include "platform/core/Component.h"

namespace game {

class InitWithEnvironment : public eng::Component {
public:
    void awake() override;
};

} // namespace game
