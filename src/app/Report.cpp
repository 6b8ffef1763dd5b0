/*
 * Gathers the engine's clock and scene values into one JSON object, lets active components add to
 * a shared section, and writes the result as indented text.
 */
#include "app/Report.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace app {

nlohmann::json buildReport(eng::Engine& engine, long long frames) {
    nlohmann::json r;
    r["frames"] = frames;
    r["gameTime"] = engine.time().gameTime;
    r["realTime"] = engine.time().realTime;
    r["timeScale"] = engine.time().timeScale;
    r["scene"] = engine.activeSceneName();
    r["version"] = eng::Engine::version();
    r["platform"] = engine.platformName();
    // Starts as an empty object so that "game" is {} rather than null when no component adds
    // anything.
    nlohmann::json game = nlohmann::json::object();
    // The components all write into this one object, so their keys must differ.
    engine.scene().forEachActiveComponent([&game](eng::Component& c) { c.writeReport(game); });
    r["game"] = std::move(game);
    return r;
}

bool writeReport(const std::string& path, const nlohmann::json& report) {
    std::ofstream out(path, std::ios::trunc);
    if (out) out << report.dump(2) << '\n';
    // One test covers both a failed open and a stream error during the write.
    if (!out) {
        eng::Log::error("Could not write the report to " + path);
        return false;
    }
    return true;
}

} // namespace app
