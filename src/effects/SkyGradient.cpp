#include "effects/SkyGradient.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {

void SkyGradient::draw(eng::RenderContext& ctx) {
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    const eng::Vec2 centre = cam->transform().position().xy();
    const eng::Vec2 half = cam->viewSize(ctx.output) * 0.5f;
    // It fills the view: a soft edge would only darken the window's border,
    // and a hard one lets an opaque sky be copied instead of blended.
    const float feather = ctx.mesh.featherPx;
    ctx.mesh.featherPx = 0;
    eng::tess::verticalGradientRect(ctx.mesh, ctx.view, centre - half, centre + half, ctx.faded(bottom),
                                    ctx.faded(top));
    ctx.mesh.featherPx = feather;
    ctx.flush();
}

} // namespace game
