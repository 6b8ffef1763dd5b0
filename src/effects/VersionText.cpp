/*
 * Copies the engine's version string into the label once, at start, if there is one.
 */
#include "effects/VersionText.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void VersionText::start() {
    if (auto* label = gameObject().getComponent<eng::Text>()) label->text = eng::Engine::version();
}

} // namespace game
