#pragma once
// Starts the services with default options once its scene loads, then runs
// the consent check. "Analytics init" when both went through; a consent-check
// failure logs its reason; any other failure is an unhandled error.
#include "platform/core/Component.h"

namespace eng {
struct ServicesFailure;
}

namespace game {

class AnalyticsInit : public eng::Component {
public:
    void start() override;

private:
    void afterStartUp();
    void afterConsentCheck();
    void fail(const eng::ServicesFailure& failure);
};

} // namespace game
