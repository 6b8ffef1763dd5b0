/*
 * Rewrites the label every frame from the scene's DataManager, so a switched direction shows
 * without any notification.
 */
#include "menu/SteeringDirectionText.h"

#include "persistence/DataManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace game {

std::string SteeringDirectionText::describe(bool isRocketRotationClockWise) {
    return isRocketRotationClockWise ? "Drag right: the nose turns left" : "Drag right: the nose turns right";
}

void SteeringDirectionText::update(float) {
    eng::Text* label = text.get();
    if (!label) return;
    const DataManager* data = scene().findObjectOfType<DataManager>();
    // Without a DataManager the flag counts as false, its default.
    label->text = describe(data && data->isRocketRotationClockWise);
}

} // namespace game
