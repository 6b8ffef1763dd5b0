#pragma once
// A volume as the log shows it: the shortest decimal that reads back as the
// same float ("0.5", "1", "0.25").
#include <string>

namespace game {

std::string volumeText(float value);

} // namespace game
