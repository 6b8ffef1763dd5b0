#pragma once
// The rule for objects that live for the whole launch: the first one claims
// the class-wide slot and survives scene loads; a later copy on another
// object removes its own object at the end of the frame.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace eng {

// Returns true when `self` is the object kept for the launch.
inline bool claimSingleInstance(Ref<GameObject>& instance, GameObject& self) {
    if (!instance) instance = &self;
    if (instance.get() != &self) {
        self.scene().destroy(self);
        return false;
    }
    self.setSurvivesSceneLoad(true);
    return true;
}

} // namespace eng
