/*
 * Finds, reads and checks the deployment's JSON file and keeps one parsed result for the whole
 * process. The first use of shared triggers reload, which picks the path; load reads and parses
 * the file, and fromJson checks it key by key. A bad value costs just its own key: it is logged
 * and the default stays, so a broken file does not stop the program. Changing the asset directory
 * drops the kept result, and the next use reads again.
 */
#include "platform/services/DeploymentSettings.h"

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/storage/WholeFile.h"

namespace eng {
namespace {

// The index is the enum's numeric value, and both conversions below rely on it, so the order here
// must follow ConsentCheckReason.
constexpr const char* kReasonNames[] = {"Unknown", "NoInternetConnection", "InvalidConsentFlow", "ConsentFlowNotReady"};

std::string& assetDirectory() {
    static std::string dir;
    return dir;
}

// Null means not read yet. Replacing the object ends the references that shared and reload gave
// out before, so callers should not hold them across a reload.
std::unique_ptr<DeploymentSettings>& current() {
    static std::unique_ptr<DeploymentSettings> settings;
    return settings;
}

// Changes nothing itself: the promised default holds because callers leave the field untouched
// after complaining.
void complain(const std::string& origin, const std::string& what) {
    Log::error("Deployment settings " + origin + ": " + what + "; using the default");
}

void readLocalAnalytics(const nlohmann::json& section, const std::string& origin, LocalAnalyticsSettings& out) {
    const std::string where = origin + " \"localAnalytics\"";
    if (!section.is_object()) {
        complain(origin, "\"localAnalytics\" is not an object");
        return;
    }
    for (const auto& [key, value] : section.items()) {
        if (key == "latencySeconds") {
            // The type test comes first because get<double> throws on a text. Both ends are
            // allowed: 0 and 60 pass, while 75 is logged and the earlier latency stays.
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 60)
                complain(where, "\"latencySeconds\" must be a number of seconds from 0 to 60");
            else
                out.latencySeconds = value.get<double>();
        } else if (key == "startUpFailure") {
            if (!value.is_string())
                complain(where, "\"startUpFailure\" must be a text (empty: start-up succeeds)");
            else
                out.startUpFailure = value.get<std::string>();
        } else if (key == "consentCheckFailure") {
            if (!value.is_string()) {
                complain(where, "\"consentCheckFailure\" must be a text (empty: the check succeeds)");
                continue;
            }
            const std::string name = value.get<std::string>();
            // An empty text is a valid way to ask for no failure, so it passes without a
            // complaint.
            if (name.empty()) continue;
            if (auto reason = consentCheckReasonFromName(name))
                out.consentCheckFailure = reason;
            else
                complain(where, "\"consentCheckFailure\" \"" + name +
                                    "\" is not one of Unknown, NoInternetConnection, InvalidConsentFlow, "
                                    "ConsentFlowNotReady");
        } else {
            Log::warning("Deployment settings " + where + ": unknown key \"" + key + "\" ignored");
        }
    }
}

} // namespace

const char* consentCheckReasonName(ConsentCheckReason reason) {
    // A value outside the table, for instance from a cast, reads as "Unknown" instead of indexing
    // past the end.
    const auto i = static_cast<std::size_t>(reason);
    return i < std::size(kReasonNames) ? kReasonNames[i] : "Unknown";
}

std::optional<ConsentCheckReason> consentCheckReasonFromName(const std::string& name) {
    for (std::size_t i = 0; i < std::size(kReasonNames); ++i)
        if (name == kReasonNames[i]) return static_cast<ConsentCheckReason>(i);
    return std::nullopt;
}

bool DeploymentSettings::isValidEnvironmentName(const std::string& name) {
    // Words of lower-case letters and digits joined by single hyphens.
    if (name.empty() || name.size() > 64 || name.front() == '-' || name.back() == '-') return false;
    // Holds the last character, so that a second hyphen in a row is caught: "eu-test2" passes,
    // "eu--test" stops at its second hyphen. Hyphens at either end were refused above, and the
    // zero start matches no hyphen.
    char previous = 0;
    for (char c : name) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word && !(c == '-' && previous != '-')) return false;
        previous = c;
    }
    return true;
}

bool DeploymentSettings::isValidAdsGameId(const std::string& id) {
    if (id.size() != 7) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

bool DeploymentSettings::isValidAdUnitId(const std::string& id) {
    if (id.empty() || id.size() > 100) return false;
    for (char c : id) {
        // Plain ranges keep the answer independent of the locale; a space or a byte of an accented
        // letter is refused.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && c != '_' && c != '-' && c != '.' && c != '/' && c != '~') return false;
    }
    return true;
}

DeploymentSettings DeploymentSettings::fromJson(const nlohmann::json& document, const std::string& origin) {
    DeploymentSettings s;
    s.source = origin;
    if (!document.is_object()) {
        Log::error("Deployment settings " + origin + ": not a JSON object; using the defaults");
        return s;
    }
    // The whole document is kept, including keys that this loop skips or refuses, so other code
    // can still look them up.
    s.raw = document;
    for (const auto& [key, value] : document.items()) {
        if (key == "servicesEnvironment") {
            if (!value.is_string() || !isValidEnvironmentName(value.get<std::string>()))
                complain(origin, "\"servicesEnvironment\" must be a lower-case, hyphen-separated name such as "
                                 "\"production\" (default \"" +
                                     std::string(kDefaultEnvironment) + "\")");
            else
                s.servicesEnvironment = value.get<std::string>();
        } else if (key == "adsGameId") {
            // An empty text is accepted and means that no identifier is set; anything else must be
            // exactly seven digits, so "123456" is refused.
            if (!value.is_string() ||
                (!value.get<std::string>().empty() && !isValidAdsGameId(value.get<std::string>())))
                complain(origin, "\"adsGameId\" must be seven decimal digits in a text (default: none, and the ad "
                                 "service cannot start)");
            else
                s.adsGameId = value.get<std::string>();
        } else if (key == "adUnitId") {
            if (!value.is_string() || !isValidAdUnitId(value.get<std::string>()))
                complain(origin, "\"adUnitId\" must be a text of letters, digits and _ - . / ~, at most 100 (default: "
                                 "none, and no ad loads)");
            else
                s.adUnitId = value.get<std::string>();
        } else if (key == "localAnalytics") {
            readLocalAnalytics(value, origin, s.localAnalytics);
        } else if (key == "localAds") {
            readLocalAdsSettings(value, origin, s.localAds);
        } else if (key == "developer") {
            // Development aids, read by the components they switch.
        } else {
            Log::warning("Deployment settings " + origin + ": unknown key \"" + key + "\" ignored");
        }
    }
    return s;
}

DeploymentSettings DeploymentSettings::load(const std::string& path) {
    // The size limit is applied by the read, so an oversized file does not reach the parser. The
    // failed reads below return plain defaults, without recording the path as their source.
    const FileReadResult read = WholeFile::read(path, kMaxFileBytes);
    switch (read.status) {
    case FileReadStatus::NotFound:
        Log::warning("Deployment settings not found in " + path + "; using the defaults");
        return {};
    case FileReadStatus::TooLarge:
        Log::error("Deployment settings " + path + ": larger than " + std::to_string(kMaxFileBytes) +
                   " bytes; using the defaults");
        return {};
    case FileReadStatus::Failed:
        Log::error("Deployment settings " + path + " unreadable: " + read.error + "; using the defaults");
        return {};
    case FileReadStatus::Ok:
        break;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next,
    // instead of a throw.
    const nlohmann::json document = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    if (document.is_discarded()) {
        Log::error("Deployment settings " + path + ": not valid JSON; using the defaults");
        DeploymentSettings s;
        s.source = path;
        return s;
    }
    return fromJson(document, path);
}

void DeploymentSettings::setAssetDirectory(const std::string& directory) {
    // Setting the same directory again keeps the parsed settings, and with them the references
    // callers already hold.
    if (assetDirectory() == directory) return;
    assetDirectory() = directory;
    current().reset(); // read from the new place on next use
}

const DeploymentSettings& DeploymentSettings::reload() {
    std::string path;
    // The environment variable wins over the asset directory, and an empty one counts as unset.
    if (const char* env = std::getenv(kPathVariable); env && *env)
        path = env;
    else if (!assetDirectory().empty())
        path = assetDirectory() + "/" + kFileName;
    if (path.empty()) {
        // With neither place known, the defaults apply and no file is looked for, so nothing is
        // logged.
        current() = std::make_unique<DeploymentSettings>();
    } else {
        current() = std::make_unique<DeploymentSettings>(load(path));
    }
    return *current();
}

const DeploymentSettings& DeploymentSettings::shared() {
    // The first caller pays for the file read; later calls return the kept object until
    // setAssetDirectory clears it or reload replaces it.
    if (!current()) reload();
    return *current();
}

} // namespace eng
