/*
 * Gives a surface without a UiRect one that fills its parent.
 */
#include "platform/ui/TouchSurface.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiRect.h"

namespace eng {

void TouchSurface::awake() {
    if (!gameObject().getComponent<UiRect>()) gameObject().addComponent<UiRect>().stretch();
}

} // namespace eng
