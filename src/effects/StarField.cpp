#include "effects/StarField.h"

#include <cmath>
#include <random>

#include "platform/render/Camera.h"
#include "platform/render/Tessellate.h"

namespace game {

void StarField::start() {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    stars_.clear();
    for (int l = 0; l < layers; ++l)
        for (int i = 0; i < starsPerLayer; ++i)
            stars_.push_back({{u(gen) * tileSize, u(gen) * tileSize},
                              0.025f + 0.03f * u(gen) * (l + 1) / layers,
                              0.35f + 0.65f * u(gen),
                              l});
}

void StarField::draw(eng::RenderContext& ctx) {
    eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    eng::Vec2 centre = cam->transform().position().xy();
    eng::Vec2 view = cam->viewSize(ctx.output);

    // The sky gradient, fixed to the view.
    eng::Vec2 lo = centre - view * 0.5f, hi = centre + view * 0.5f;
    eng::tess::verticalGradientRect(ctx.mesh, ctx.view, lo, hi, ctx.faded(bottom), ctx.faded(top));
    ctx.flush();

    for (const Star& s : stars_) {
        // Far layers drift less with the camera; each star repeats every tile.
        float parallax = 0.15f + 0.3f * static_cast<float>(s.layer) / static_cast<float>(layers);
        eng::Vec2 shifted = s.position - centre * parallax;
        eng::Vec2 p{std::fmod(shifted.x, tileSize), std::fmod(shifted.y, tileSize)};
        if (p.x < 0) p.x += tileSize;
        if (p.y < 0) p.y += tileSize;
        // Place the tile so the star lands in the view around the camera.
        p = p + eng::Vec2{centre.x - tileSize * 0.5f, centre.y - tileSize * 0.5f};
        if (p.x < lo.x - 1 || p.x > hi.x + 1 || p.y < lo.y - 1 || p.y > hi.y + 1) continue;
        eng::Color c{0.85f, 0.9f, 1.f, s.brightness};
        eng::tess::circle(ctx.mesh, ctx.view, p, s.radius, ctx.faded(c));
    }
    ctx.flush();
}

} // namespace game
