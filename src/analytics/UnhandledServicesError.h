#pragma once
// How a services failure that no one handles shows up in the log.
#include <string_view>

namespace eng {
struct ServicesFailure;
}

namespace game {

void logUnhandledServicesError(std::string_view where, const eng::ServicesFailure& failure);

} // namespace game
