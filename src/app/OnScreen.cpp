/*
 * Divides the pixel centre found by the autopilot's helper by the canvas's output size, so the
 * JSON does not depend on the resolution.
 */
#include "app/OnScreen.h"

#include "autopilot/PilotHands.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace app {

nlohmann::json onScreen(eng::Scene& scene, const std::string& name) {
    std::optional<eng::Vec2> centre = pilot::screenCentreOf(scene, name);
    if (!centre) return nullptr;
    eng::GameObject* object = scene.find(name);
    const eng::PixelSize out = object->getComponentInParent<eng::Canvas>()->outputSize();
    // A zero-sized output divides by 1 instead of 0. On a 540-wide output, a centre at x 270 gives
    // 0.5.
    nlohmann::json j{{"x", centre->x / float(out.w > 0 ? out.w : 1)}, {"y", centre->y / float(out.h > 0 ? out.h : 1)}};
    if (const auto* text = object->getComponent<eng::Text>()) j["text"] = text->text;
    return j;
}

} // namespace app
