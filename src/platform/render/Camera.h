#pragma once
// An orthographic camera looking at the play plane. Its object's position is
// the centre of the view and its rotation turns the view; `orthographicSize`
// is half the view's height in world units, so the visible width follows the
// output's aspect. Screen points are output pixels, origin top left, y down.
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/RenderBackend.h"

namespace eng {

class Scene;

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::rgb(0x070b1a);

    // The scene's main camera: the first active, enabled one tagged
    // "MainCamera", else the first active, enabled one; null if none.
    static Camera* main(const Scene& scene);

    float pixelsPerUnit(PixelSize output) const;
    // World units to output pixels for an output of the given size.
    Affine2 worldToPixels(PixelSize output) const;
    // Visible width and height in world units.
    Vec2 viewSize(PixelSize output) const;

    // Through the scene's current output size (RenderSystem::outputSize).
    Vec2 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec2 screen) const; // z is 0
    PixelSize outputSize() const;

protected:
    void attached() override;
};

} // namespace eng
