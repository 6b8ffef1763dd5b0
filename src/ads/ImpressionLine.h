#pragma once
// The log line of an ad impression. The ad unit is a deployment secret, so
// the line marks where its value would stand instead of writing it.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

// "Impression event from ad unit id (not logged)" + `separator` + the data as
// indented JSON, or "null" when there is none.
std::string impressionLine(const nlohmann::json* data, const std::string& separator);

} // namespace game
