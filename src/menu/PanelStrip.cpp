/*
 * Derives the strip's position from the camera afresh each frame, so no error builds up.
 */
#include "menu/PanelStrip.h"

#include "platform/ui/Canvas.h"

namespace game {

void PanelStrip::update(float) {
    const eng::GameObject* cam = camera.get();
    const eng::Canvas* canvas = gameObject().getComponentInParent<eng::Canvas>();
    if (!cam || !canvas || span == 0) return;
    const float panels = (cam->transform().position().x - origin) / span;
    eng::Vec3 p = transform().localPosition();
    // With origin 0, span 10 and a canvas 800 wide, camera x 5 gives -400.
    p.x = -panels * canvas->size().x;
    transform().setLocalPosition(p);
}

} // namespace game
