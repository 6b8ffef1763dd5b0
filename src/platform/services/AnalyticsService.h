#pragma once
// The local analytics service: the same three calls a hosted one offers
// (start-up with options, consent check, custom events), kept on this device.
// Start-up and the consent check complete asynchronously: their completions
// arrive through the engine's main-thread queue after the configured latency,
// and the deployment settings can make either fail. Events are written to the
// event log in the data directory at once. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/AnalyticsEventLog.h"
#include "platform/services/DeploymentSettings.h"

namespace eng {

using AnalyticsValue = std::variant<std::int32_t, bool>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};

// Start-up options; an empty environment name means the default environment.
struct ServicesOptions {
    std::string environmentName;
};

struct ServicesFailure {
    enum class Kind { StartUp, ConsentCheck };
    Kind kind = Kind::StartUp;
    ConsentCheckReason reason = ConsentCheckReason::Unknown; // for ConsentCheck
    std::string message;
};

class AnalyticsService {
public:
    using StartUpDone = std::function<void(const std::optional<ServicesFailure>& failure)>;
    using ConsentCheckDone =
        std::function<void(const std::vector<std::string>& consents, const std::optional<ServicesFailure>& failure)>;

    static AnalyticsService& shared();

    // Starts the services. Every call completes on its own, once. Default
    // options on services that already run keep their environment.
    void initialize(const ServicesOptions& options, StartUpDone done);
    // Asks which consents are required; the local service never needs one.
    void checkForRequiredConsents(ConsentCheckDone done);
    // Writes the event to the log with its parameters in the given order.
    // Returns at once and never fails towards the caller.
    void recordEvent(const std::string& name, const std::vector<AnalyticsParam>& params);

    bool initialized() const { return initialized_; }
    // The environment the services run in; empty until a start-up succeeded.
    const std::string& environmentName() const { return environment_; }

    // Behaves as these settings say instead of the deployment settings (tests, tools).
    void overrideSettings(std::optional<LocalAnalyticsSettings> settings) { override_ = std::move(settings); }
    // Back to the state of a fresh launch.
    void reset();

    // The line recordEvent writes (without the line break).
    std::string eventLine(const std::string& name, const std::vector<AnalyticsParam>& params) const;

private:
    const LocalAnalyticsSettings& settings() const;

    bool initialized_ = false;
    std::string environment_;
    std::optional<LocalAnalyticsSettings> override_;
    AnalyticsEventLog log_;
};

} // namespace eng
