/*
 * Converts the camera's x into an offset for the strip each frame, then maps that offset back
 * through the canvas and the camera to place the rider. A zero span is skipped because it is the
 * divisor.
 */
#include "menu/PanelStrip.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace game {

void PanelStrip::update(float) {
    const eng::GameObject* cam = camera.get();
    const eng::Canvas* canvas = gameObject().getComponentInParent<eng::Canvas>();
    if (!cam || !canvas || span == 0) return;
    // With origin 0, span 20 and the camera at 10, this is 0.5; a canvas 800 wide then puts the
    // strip at -400.
    const float panels = (cam->transform().position().x - origin) / span;
    eng::Vec3 p = transform().localPosition();
    p.x = -panels * canvas->size().x;
    transform().setLocalPosition(p);

    eng::GameObject* world = rider.get();
    const eng::Camera* view = cam->getComponent<eng::Camera>();
    if (!world || !view) return;
    const eng::Vec3 middle = view->screenToWorld(canvas->canvasToScreen({p.x, 0}));
    eng::Vec3 at = world->transform().position();
    world->transform().setPosition({middle.x, at.y, at.z});
}

} // namespace game
