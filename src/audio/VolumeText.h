#pragma once
// A volume as the log shows it: the shortest decimal that reads back as the
// same float, in plain decimal notation ("0.5", "1", "0.25", "0.0001").
#include <string>

namespace game {

std::string volumeText(float value);

} // namespace game
