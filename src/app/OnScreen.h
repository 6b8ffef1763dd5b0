#pragma once
// Where an interface object is shown, for the browser page's tests, which tap
// buttons and read labels as a player does without knowing the layout.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class Scene;
}

namespace app {

// {"x", "y"}: the centre of the active interface object `name` as fractions
// of the output (0..1, from the top left), and "text" when it is a label;
// null when it is not shown.
nlohmann::json onScreen(eng::Scene& scene, const std::string& name);

} // namespace app
