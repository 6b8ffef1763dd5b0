#pragma once
// The JSON summary a run writes at exit: frames, clocks, the active scene,
// and a "game" section that the game's components fill in.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
}

namespace app {

nlohmann::json buildReport(eng::Engine& engine, long long frames);
// Logs an error and returns false when the file cannot be written.
bool writeReport(const std::string& path, const nlohmann::json& report);

} // namespace app
