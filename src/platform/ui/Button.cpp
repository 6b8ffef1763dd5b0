/*
 * Connects the button's state tint to its target graphic and, on request, to the graphics below
 * it.
 */
#include "platform/ui/Button.h"

#include <vector>

#include "platform/core/GameObject.h"

namespace eng {

void Button::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
    if (Graphic* g = targetGraphic.get()) g->setTintSource(*this, *this);
    if (!tintChildren) return;
    std::vector<Graphic*> below;
    for (Transform* child : transform().children())
        child->gameObject().getComponentsInChildren(below, true);
    // A graphic that already has a source, such as one claimed by a nested button, keeps it.
    for (Graphic* g : below)
        if (!g->hasTintSource()) g->setTintSource(*this, *this);
}

} // namespace eng
