#pragma once
// How the local ad service behaves on this deployment: how long start-up and
// loads take, forced failures for playing the failure paths, and the house
// ad's length and whether it may be closed before its end. Read from the
// "localAds" object of the deployment settings.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace eng {

struct LocalAdsSettings {
    double startUpLatencySeconds = 0.3; // real seconds before start-up completes
    double loadLatencySeconds = 1.0;    // real seconds before a load completes
    std::string startUpFailure;         // not empty: every start-up fails with this message
    bool noFill = false;                // every load fails: no ad to fill the request
    std::string loadFailure;            // not empty: every load fails with this message
    std::string showFailure;            // not empty: every show fails with this message
    double adSeconds = 5.0;             // the house ad's countdown
    bool skippable = false;             // a close control from the start; closing early earns nothing
};

// Reads `section` into `out`; every bad value is logged, naming its key and
// the default kept. `origin` names the file in those lines.
void readLocalAdsSettings(const nlohmann::json& section, const std::string& origin, LocalAdsSettings& out);

} // namespace eng
