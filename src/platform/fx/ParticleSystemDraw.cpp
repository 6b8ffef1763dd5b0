// Drawing of ParticleSystem: one shape per live particle into the frame's
// mesh, then a single draw call in the system's blend mode.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"

namespace eng {
namespace {
// Compared with the alpha left after particle colour, gradient and opacity are multiplied, so a
// fading particle stops adding geometry slightly before it reaches 0.
constexpr float kInvisibleAlpha = 1.f / 512.f;

// Corners are built around the position in the particle's own space and mapped afterwards, so the
// map's rotation and scale add to the particle's rotation. They must stay in order around the
// square, or its outline would cross itself.
void square(Mesh& mesh, const Affine2& map, const Particle& p, float half, Color c) {
    Vec2 corners[4];
    const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int k = 0; k < 4; ++k)
        corners[k] = p.position + offsets[k].rotated(p.rotation);
    tess::convexPolygon(mesh, map, corners, 4, c);
}

void streak(Mesh& mesh, const Affine2& map, const Particle& p, float size, float seconds, Color c) {
    // The tail is extrapolated back along the current velocity, so the streak is straight even on
    // a curved path. At speed 10 and 0.06 seconds it lies 0.6 units behind.
    const Vec2 tail = p.position - p.velocity * seconds;
    // Squared form of "tail shorter than half the size". It also catches a particle at rest, whose
    // streak would have no direction.
    if ((tail - p.position).sqrLength() < size * size * 0.25f) {
        tess::circle(mesh, map, p.position, size * 0.5f, c); // too slow to stretch
        return;
    }
    const Vec2 points[2] = {p.position, tail};
    LineStyle style;
    style.widthStart = size;
    style.widthEnd = size * 0.25f;
    style.colorStart = c;
    style.colorEnd = c.withAlpha(0);
    tess::polyline(mesh, map, points, 2, style);
}
// Whether the particle's shape (a streak with its tail) may reach the output.
bool onScreen(const RenderContext& ctx, const Affine2& map, float scale, const Particle& p, float size,
              ParticleShape shape, float streakSeconds) {
    Vec2 at = map.apply(p.position);
    Vec2 lo = at, hi = at;
    if (shape == ParticleShape::Streak) {
        Vec2 tail = map.apply(p.position - p.velocity * streakSeconds);
        lo = {std::min(lo.x, tail.x), std::min(lo.y, tail.y)};
        hi = {std::max(hi.x, tail.x), std::max(hi.y, tail.y)};
    }
    float r = size * scale * (shape == ParticleShape::Square ? 0.71f : 0.5f); // a turned square reaches its corner
    return ctx.mayBeVisiblePx(lo - Vec2{r, r}, hi + Vec2{r, r});
}
} // namespace

void ParticleSystem::draw(RenderContext& ctx) {
    const float alpha = ctx.opacity;
    if (count_ == 0 || !(alpha > 0)) return;
    Affine2 map = ctx.view; // world particles
    if (simulationSpace == SimulationSpace::Local) {
        const Transform& t = transform();
        // With Shape scaling the local map is rebuilt with a scale of 1, so the object's scale
        // does not change the drawn particles.
        map = scalingMode == ScalingMode::Hierarchy ? ctx.toPixels
                                                    : ctx.view * Affine2::trs(t.position().xy(), t.rotation(), {1, 1});
    }
    Mesh& mesh = ctx.mesh;
    const float scale = map.maxScale();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        const float life = p.age / p.lifetime;
        // With sizeAtEnd 0 and linear easing, a particle of size 0.2 at age 0.3 of 1.2 has life
        // 0.25 and is drawn at 0.15.
        const float size = p.size * lerp(1.f, sizeAtEnd, evaluate(sizeEase, life));
        Color c = multiply(p.color, colorOverLifetime.evaluate(life));
        c.a *= alpha;
        // The negated test rejects NaN as well as zero and negative sizes.
        if (c.a < kInvisibleAlpha || !(size > 0)) continue;
        if (!onScreen(ctx, map, scale, p, size, shape, streakSeconds)) continue;
        switch (shape) {
        case ParticleShape::Glow:
            tess::radialGlow(mesh, map, p.position, size * 0.5f, c);
            break;
        case ParticleShape::Circle:
            tess::circle(mesh, map, p.position, size * 0.5f, c);
            break;
        case ParticleShape::Square:
            square(mesh, map, p, size * 0.5f, c);
            break;
        case ParticleShape::Streak:
            streak(mesh, map, p, size, streakSeconds, c);
            break;
        }
    }
    // One flush after the loop is enough because the particles share a single blend mode.
    ctx.flush(blend);
}

} // namespace eng
