/*
 * Builds one error line from the caller's name, the failure kind and its message; a kind other
 * than ConsentCheck is reported as a start-up failure.
 */
#include "analytics/UnhandledServicesError.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"

namespace game {

void logUnhandledServicesError(std::string_view where, const eng::ServicesFailure& failure) {
    const char* kind =
        failure.kind == eng::ServicesFailure::Kind::ConsentCheck ? "consent check failed" : "services start-up failed";
    eng::Log::error("Unhandled error in " + std::string(where) + ": " + kind + ": " + failure.message);
}

} // namespace game
