#include "effects/StarTiles.h"

#include <cmath>
#include <random>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {

void StarTiles::start() {
    // Its own generator: the sky must not take draws from the game's shared one.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    stars_.clear();
    for (int i = 0; i < stars; ++i) {
        const float size = u(gen);
        stars_.push_back({{u(gen) * tileSize, u(gen) * tileSize},
                          minRadius + (maxRadius - minRadius) * size * size,
                          minBrightness + (maxBrightness - minBrightness) * u(gen),
                          u(gen) * 6.2831853f,
                          u(gen) < brightShare});
    }
    glows_.clear();
    for (int i = 0; i < glows && !glowColors.empty(); ++i)
        glows_.push_back({{u(gen) * tileSize, u(gen) * tileSize},
                          glowRadius * (0.6f + 0.8f * u(gen)),
                          glowColors[static_cast<size_t>(i) % glowColors.size()]});
}

void StarTiles::draw(eng::RenderContext& ctx) {
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    const eng::Vec2 centre = cam->transform().position().xy();
    const eng::Vec2 half = cam->viewSize(ctx.output) * 0.5f;
    const eng::Vec2 lo = centre - half, hi = centre + half;
    const eng::Vec2 origin = transform().position().xy();
    const float time = static_cast<float>(eng::Time::realtimeSinceStartup());
    const int reach = tilesAcross / 2;
    for (int ty = -reach; ty <= reach; ++ty)
        for (int tx = -reach; tx <= reach; ++tx) {
            const eng::Vec2 corner = origin + eng::Vec2{(tx - 0.5f) * tileSize, (ty - 0.5f) * tileSize};
            const float margin = glowRadius * 1.4f + maxRadius * 4;
            if (corner.x > hi.x + margin || corner.x + tileSize < lo.x - margin || corner.y > hi.y + margin ||
                corner.y + tileSize < lo.y - margin)
                continue;
            drawTile(ctx, corner, lo, hi, time);
        }
}

void StarTiles::drawTile(eng::RenderContext& ctx, eng::Vec2 corner, eng::Vec2 lo, eng::Vec2 hi, float time) {
    for (const Glow& g : glows_) {
        const eng::Vec2 p = corner + g.at;
        if (p.x + g.radius < lo.x || p.x - g.radius > hi.x || p.y + g.radius < lo.y || p.y - g.radius > hi.y) continue;
        eng::tess::radialGlow(ctx.mesh, ctx.view, p, g.radius, ctx.faded(g.color));
    }
    ctx.flush(eng::BlendMode::Add);
    for (const Star& s : stars_) {
        const eng::Vec2 p = corner + s.at;
        if (p.x < lo.x - 1 || p.x > hi.x + 1 || p.y < lo.y - 1 || p.y > hi.y + 1) continue;
        const float pulse = 1 - twinkle * 0.5f * (1 + std::sin(time * 1.7f + s.phase));
        const float a = s.brightness * pulse;
        if (s.halo)
            eng::tess::radialGlow(ctx.mesh, ctx.view, p, s.radius * 7, ctx.faded(starColor.withAlpha(a * 0.35f)));
        eng::tess::circle(ctx.mesh, ctx.view, p, s.radius, ctx.faded(starColor.withAlpha(a)));
    }
    ctx.flush();
}

} // namespace game
