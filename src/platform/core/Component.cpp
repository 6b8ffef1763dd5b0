/*
 * Switches a component on and off and hands its routines to the scene; the flag is stored even
 * when no callback may run yet.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace eng {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || object_->constructing_ || !object_->activeInHierarchy() || destroyed_) return;
    if (enabled)
        scene().activateComponent(*this);
    else if (enabledCalled_) {
        // Cleared first, so an onDisable that toggles the component again cannot run twice for one
        // onEnable.
        enabledCalled_ = false;
        onDisable();
    }
}

RoutineHandle Component::startRoutine(Routine routine) { return scene().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineHandle handle) { scene().stopRoutine(handle); }

} // namespace eng
