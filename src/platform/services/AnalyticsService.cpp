/*
 * Answers start-up and consent checks from the settings after a delay, and turns each event into
 * one JSON line for the log. A successful start-up sets the environment name that later lines
 * carry. Recording does not wait for start-up: it writes within the call, while the other two
 * answer through deliverAfter.
 */
#include "platform/services/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/services/ServiceDelivery.h"

namespace eng {
namespace {

// UTC wall-clock time with milliseconds, e.g. "2025-03-01T18:04:05.123Z".
std::string utcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part below one second: 1740852245123 ms % 1000 gives 123, printed as
    // ".123".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
    return text;
}

} // namespace

AnalyticsService& AnalyticsService::shared() {
    static AnalyticsService service;
    return service;
}

const LocalAnalyticsSettings& AnalyticsService::settings() const {
    return override_ ? *override_ : DeploymentSettings::shared().localAnalytics;
}

void AnalyticsService::initialize(const ServicesOptions& options, StartUpDone done) {
    const LocalAnalyticsSettings& s = settings();
    std::optional<ServicesFailure> failure;
    if (!s.startUpFailure.empty())
        failure = ServicesFailure{ServicesFailure::Kind::StartUp, ConsentCheckReason::Unknown, s.startUpFailure};
    const std::string environment = options.environmentName;
    deliverAfter(s.latencySeconds, [this, failure, environment, done = std::move(done)] {
        if (!failure) {
            // Decided at delivery, not at the call: a given name replaces the current one, while
            // an empty one takes the default on a first start and changes nothing on a running
            // service.
            if (!environment.empty())
                environment_ = environment;
            else if (!initialized_)
                environment_ = DeploymentSettings::kDefaultEnvironment;
            initialized_ = true;
        }
        if (done) done(failure);
    });
}

void AnalyticsService::checkForRequiredConsents(ConsentCheckDone done) {
    const LocalAnalyticsSettings& s = settings();
    std::optional<ServicesFailure> failure;
    if (s.consentCheckFailure)
        failure =
            ServicesFailure{ServicesFailure::Kind::ConsentCheck, *s.consentCheckFailure,
                            std::string("consent check failed: ") + consentCheckReasonName(*s.consentCheckFailure)};
    deliverAfter(s.latencySeconds, [failure, done = std::move(done)] {
        if (done) done({}, failure);
    });
}

std::string AnalyticsService::eventLine(const std::string& name, const std::vector<AnalyticsParam>& params) const {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // A repeated name overwrites the earlier value but keeps its place in the order. A bool is
    // written as true or false, not as a number.
    for (const AnalyticsParam& p : params)
        std::visit([&](auto v) { parameters[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = std::move(parameters);
    line["time"] = utcNow();
    // Events recorded before a start-up has succeeded go out without this key.
    if (!environment_.empty()) line["environment"] = environment_;
    // Invalid UTF-8 in a name is replaced rather than thrown about.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsService::recordEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    log_.append(eventLine(name, params));
}

void AnalyticsService::reset() {
    initialized_ = false;
    environment_.clear();
    override_.reset();
    // A fresh log object forgets an earlier write failure, so the next one is reported again; the
    // file on disk stays.
    log_ = AnalyticsEventLog();
}

} // namespace eng
