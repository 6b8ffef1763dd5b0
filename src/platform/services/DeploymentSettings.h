#pragma once
// Settings that differ per deployment, not per player: the services
// environment name, the ads game identifier and ad unit (kept out of the
// code and out of the log), and how the local services
// behave (latency, forced failures for playing the failure paths).
//
// They come from a JSON file: the path in $SKYHOP_SETTINGS when set, else
// "settings.json" in the asset directory. A missing or damaged file, a key of
// the wrong type or a value out of range is logged (naming the key) and that
// value falls back to its default; the game always starts.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/services/LocalAdsSettings.h"

namespace eng {

// Reasons a consent check can fail with; their names are what the game logs.
enum class ConsentCheckReason { Unknown, NoInternetConnection, InvalidConsentFlow, ConsentFlowNotReady };
const char* consentCheckReasonName(ConsentCheckReason reason);
std::optional<ConsentCheckReason> consentCheckReasonFromName(const std::string& name);

struct LocalAnalyticsSettings {
    double latencySeconds = 0.1;                           // real seconds before a completion arrives
    std::string startUpFailure;                            // not empty: every start-up fails with this message
    std::optional<ConsentCheckReason> consentCheckFailure; // set: every consent check fails so
};

class DeploymentSettings {
public:
    static constexpr const char* kDefaultEnvironment = "production";
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kPathVariable = "SKYHOP_SETTINGS";
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    std::string servicesEnvironment = kDefaultEnvironment; // lower case, words joined by '-'
    std::string adsGameId;                                 // seven decimal digits, or empty
    std::string adUnitId;                                  // the rewarded ad unit; empty when not set
    LocalAnalyticsSettings localAnalytics;
    LocalAdsSettings localAds;
    std::string source; // the file they were read from; empty for the defaults
    nlohmann::json raw; // the file's object, for sections read elsewhere

    // Where settings.json is looked for when $SKYHOP_SETTINGS is not set.
    // A new directory makes the next shared() read the settings again.
    static void setAssetDirectory(const std::string& directory);

    // The settings of this launch, read on first use.
    static const DeploymentSettings& shared();
    // Reads them again (after the environment variable or asset directory changed).
    static const DeploymentSettings& reload();

    // Reads one file; problems are logged and replaced by defaults.
    static DeploymentSettings load(const std::string& path);
    // Validates an already parsed document; `origin` names it in log lines.
    static DeploymentSettings fromJson(const nlohmann::json& document, const std::string& origin);

    static bool isValidEnvironmentName(const std::string& name);
    static bool isValidAdsGameId(const std::string& id);
    // Letters, digits and _ - . / ~, at most 100 of them.
    static bool isValidAdUnitId(const std::string& id);
};

} // namespace eng
