/*
 * Runs two asynchronous service calls in sequence: the consent check is requested from the success
 * branch of the start-up call, so it cannot begin before start-up has finished. Failures of both
 * steps meet in fail(), which sorts them by kind.
 */
#include "analytics/AnalyticsInit.h"

#include "analytics/UnhandledServicesError.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"

namespace game {

void AnalyticsInit::start() {
    // The completions may arrive after this component is gone (a scene load).
    eng::Ref<AnalyticsInit> self(this);
    eng::AnalyticsService::shared().initialize({}, [self](const std::optional<eng::ServicesFailure>& failure) {
        if (!self) return;
        if (failure)
            self->fail(*failure);
        else
            self->afterStartUp();
    });
}

void AnalyticsInit::afterStartUp() {
    // The second completion needs its own reference, since it too can run after the component is
    // gone. The test of self must come before the member calls.
    eng::Ref<AnalyticsInit> self(this);
    eng::AnalyticsService::shared().checkForRequiredConsents(
        [self](const std::vector<std::string>&, const std::optional<eng::ServicesFailure>& failure) {
            if (!self) return;
            if (failure)
                self->fail(*failure);
            else
                self->afterConsentCheck();
        });
}

void AnalyticsInit::afterConsentCheck() { eng::Log::info("Analytics init"); }

void AnalyticsInit::fail(const eng::ServicesFailure& failure) {
    if (failure.kind == eng::ServicesFailure::Kind::ConsentCheck)
        eng::Log::error(std::string("Analytics init error: ") + eng::consentCheckReasonName(failure.reason));
    else
        logUnhandledServicesError("AnalyticsInit", failure);
}

} // namespace game
