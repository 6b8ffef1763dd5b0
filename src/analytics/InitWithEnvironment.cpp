/*
 * Passes the deployment's environment name to the services start-up. The completion captures
 * nothing from the component, so it does not depend on the object still existing when it runs.
 */
#include "analytics/InitWithEnvironment.h"

#include "analytics/UnhandledServicesError.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeploymentSettings.h"

namespace game {

void InitWithEnvironment::awake() {
    eng::ServicesOptions options;
    options.environmentName = eng::DeploymentSettings::shared().servicesEnvironment;
    eng::AnalyticsService::shared().initialize(options, [](const std::optional<eng::ServicesFailure>& failure) {
        if (failure) logUnhandledServicesError("InitWithEnvironment", *failure);
    });
}

} // namespace game
