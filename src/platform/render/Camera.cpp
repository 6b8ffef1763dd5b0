/*
 * Maps between world and output pixels from the camera's transform and orthographicSize, which is
 * half the visible height. The render system supplies the output size and the main camera.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace eng {

void Camera::attached() { scene().system<RenderSystem>().add(*this); }

Camera* Camera::main(const Scene& scene) {
    const RenderSystem* rs = scene.findSystem<RenderSystem>();
    return rs ? rs->mainCamera() : nullptr;
}

float Camera::pixelsPerUnit(PixelSize output) const {
    // Size 5 on an output 1000 pixels high gives 100 pixels per unit.
    return orthographicSize > 0 ? float(output.h) / (2 * orthographicSize) : 1;
}

Affine2 Camera::worldToPixels(PixelSize output) const {
    const Transform& t = transform();
    Affine2 screen = Affine2::worldToPixels({0, 0}, pixelsPerUnit(output), {float(output.w), float(output.h)});
    // Read from the right: the camera moves to the origin, its turn is undone, then units become
    // pixels with y flipped.
    return screen * Affine2::rotation(-t.rotation()) * Affine2::translation(-t.position().xy());
}

Vec2 Camera::viewSize(PixelSize output) const {
    float h = 2 * orthographicSize;
    return {output.h > 0 ? h * float(output.w) / float(output.h) : h, h};
}

PixelSize Camera::outputSize() const {
    const RenderSystem* rs = scene().findSystem<RenderSystem>();
    // Without a render system a portrait size stands in, so conversions still work.
    return rs ? rs->outputSize() : PixelSize{1080, 1920};
}

Vec2 Camera::worldToScreen(Vec3 world) const { return worldToPixels(outputSize()).apply(world.xy()); }

Vec3 Camera::screenToWorld(Vec2 screen) const { return {worldToPixels(outputSize()).inverse().apply(screen), 0}; }

} // namespace eng
