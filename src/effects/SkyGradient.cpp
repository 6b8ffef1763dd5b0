/*
 * Works out the camera's view as a world-space rectangle on each draw, so the gradient follows
 * movement and zoom; without a main camera nothing is drawn.
 */
#include "effects/SkyGradient.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {

void SkyGradient::draw(eng::RenderContext& ctx) {
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    const eng::Vec2 centre = cam->transform().position().xy();
    const eng::Vec2 half = cam->viewSize(ctx.output) * 0.5f;
    eng::tess::verticalGradientRect(ctx.mesh, ctx.view, centre - half, centre + half, ctx.faded(bottom),
                                    ctx.faded(top));
    ctx.flush();
}

} // namespace game
