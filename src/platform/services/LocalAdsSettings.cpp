/*
 * Fills an ads settings struct from one JSON object. readLocalAdsSettings walks the object's
 * entries and hands each known key to a Reader, which checks the type, and for seconds the range,
 * before it assigns. A refused value is logged and leaves its field as it was, so one bad entry
 * does not stop the rest from being read.
 */
#include "platform/services/LocalAdsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace eng {
namespace {

struct Reader {
    const std::string& where;
    // `kept` is the value that stays, written as in the file.
    void complain(const std::string& key, const std::string& what, const std::string& kept) const {
        Log::error("Deployment settings " + where + ": \"" + key + "\" " + what + "; using the default " + kept);
    }
    // Both bounds are allowed. The type test must come first, since get<double>() throws on a
    // string. With the limits 0 to 60, a load latency of 75 is refused and `out` keeps what it
    // held, 1.0 in a fresh struct; the message shows that kept value.
    void seconds(const std::string& key, const nlohmann::json& v, double low, double high, double& out) const {
        if (!v.is_number() || v.get<double>() < low || v.get<double>() > high)
            complain(key,
                     "must be a number of seconds from " + std::to_string(static_cast<int>(low)) + " to " +
                         std::to_string(static_cast<int>(high)),
                     nlohmann::json(out).dump());
        else
            out = v.get<double>();
    }
    void text(const std::string& key, const nlohmann::json& v, std::string& out) const {
        if (!v.is_string())
            complain(key, "must be a text (empty: no failure)", nlohmann::json(out).dump());
        else
            out = v.get<std::string>();
    }
    void flag(const std::string& key, const nlohmann::json& v, bool& out) const {
        if (!v.is_boolean())
            complain(key, "must be true or false", out ? "true" : "false");
        else
            out = v.get<bool>();
    }
};

} // namespace

// `out` must already hold the defaults: keys absent from `section` are not touched, and complaints
// report the field's current value as the default.
void readLocalAdsSettings(const nlohmann::json& section, const std::string& origin, LocalAdsSettings& out) {
    const std::string where = origin + " \"localAds\"";
    if (!section.is_object()) {
        Log::error("Deployment settings " + origin + ": \"localAds\" is not an object; using the defaults");
        return;
    }
    // Reader keeps only a reference, so `where` has to outlive it.
    const Reader r{where};
    for (const auto& [key, value] : section.items()) {
        if (key == "startUpLatencySeconds")
            r.seconds(key, value, 0, 60, out.startUpLatencySeconds);
        else if (key == "loadLatencySeconds")
            r.seconds(key, value, 0, 60, out.loadLatencySeconds);
        else if (key == "adSeconds")
            r.seconds(key, value, 1, 120, out.adSeconds);
        else if (key == "startUpFailure")
            r.text(key, value, out.startUpFailure);
        else if (key == "loadFailure")
            r.text(key, value, out.loadFailure);
        else if (key == "showFailure")
            r.text(key, value, out.showFailure);
        else if (key == "noFill")
            r.flag(key, value, out.noFill);
        else if (key == "skippable")
            r.flag(key, value, out.skippable);
        else
            Log::warning("Deployment settings " + where + ": unknown key \"" + key + "\" ignored");
    }
}

} // namespace eng
