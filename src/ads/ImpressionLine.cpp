/*
 * Joins a fixed prefix, the caller's separator and the data dumped with four-space indentation.
 */
#include "ads/ImpressionLine.h"

#include <nlohmann/json.hpp>

namespace game {

std::string impressionLine(const nlohmann::json* data, const std::string& separator) {
    return "Impression event from ad unit id (not logged)" + separator + (data ? data->dump(4) : "null");
}

} // namespace game
