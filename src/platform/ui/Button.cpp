#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace eng {

void Button::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
    if (Graphic* g = targetGraphic.get()) g->setTintSource(*this, *this);
}

} // namespace eng
