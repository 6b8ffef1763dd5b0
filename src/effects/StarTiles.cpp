/*
 * Scatters stars and glows over one square tile from a fixed seed, then repeats that tile around
 * its object. start makes the scatter once; draw has makeStamps tessellate it when the view's
 * linear part or feather width has changed, then drawTile copies the stamps for each tile near the
 * view. Scatter and stamps share indices, so both must be filled in the same order.
 */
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
        // Squaring the draw favours small stars: with the default radii, 0.5 gives 0.02 + 0.03 *
        // 0.25 = 0.0275, not the midpoint 0.035. Braces evaluate left to right, so moving or
        // adding a draw changes the sky for a given seed.
        stars_.push_back({{u(gen) * tileSize, u(gen) * tileSize},
                          minRadius + (maxRadius - minRadius) * size * size,
                          minBrightness + (maxBrightness - minBrightness) * u(gen),
                          u(gen) * 6.2831853f,
                          u(gen) < brightShare});
    }
    glows_.clear();
    // An empty colour list ends the loop at once, which also keeps the modulo below from dividing
    // by zero.
    for (int i = 0; i < glows && !glowColors.empty(); ++i)
        glows_.push_back({{u(gen) * tileSize, u(gen) * tileSize},
                          glowRadius * (0.6f + 0.8f * u(gen)),
                          glowColors[static_cast<size_t>(i) % glowColors.size()]});
    stamps_.featherPx = -1; // made again at the next draw
}

void StarTiles::makeStamps(const eng::RenderContext& ctx) {
    eng::Affine2 turn = ctx.view;
    // The translation is dropped because drawTile adds it per copy, so a camera that merely pans
    // keeps its stamps.
    turn.tx = turn.ty = 0;
    Stamps& st = stamps_;
    if (st.featherPx == ctx.mesh.featherPx && turn.sameLinearPart(st.turn)) return;
    st.turn = turn;
    st.featherPx = st.mesh.featherPx = ctx.mesh.featherPx;
    st.mesh.clear();
    st.stars.clear();
    st.halos.clear();
    st.glows.clear();
    // Full strength here; each copy is faded to its star's brightness.
    auto piece = [&st](auto tessellate) {
        eng::tess::MeshPiece p{int(st.mesh.vertices.size()), 0, int(st.mesh.indices.size()), 0};
        tessellate();
        p.vertexCount = int(st.mesh.vertices.size()) - p.firstVertex;
        p.indexCount = int(st.mesh.indices.size()) - p.firstIndex;
        // Indices become relative to their piece: in one that starts at vertex 40, index 42 turns
        // into 2.
        for (int i = p.firstIndex; i < p.firstIndex + p.indexCount; ++i)
            st.mesh.indices[std::size_t(i)] -= p.firstVertex;
        return p;
    };
    for (const Star& s : stars_) {
        st.stars.push_back(piece([&] { eng::tess::circle(st.mesh, turn, s.at, s.radius, starColor.withAlpha(1)); }));
        // A star without a halo still gets an empty piece, so halos[i] stays in step with
        // stars_[i].
        st.halos.push_back(piece([&] {
            if (s.halo) eng::tess::radialGlow(st.mesh, turn, s.at, s.radius * 7, starColor.withAlpha(0.35f));
        }));
    }
    for (const Glow& g : glows_)
        st.glows.push_back(piece([&] { eng::tess::radialGlow(st.mesh, turn, g.at, g.radius, g.color); }));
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
    makeStamps(ctx);
    for (int ty = -reach; ty <= reach; ++ty)
        for (int tx = -reach; tx <= reach; ++tx) {
            // Half a tile back centres the middle tile on the object: with 32-unit tiles it runs
            // from -16 to 16.
            const eng::Vec2 corner = origin + eng::Vec2{(tx - 0.5f) * tileSize, (ty - 0.5f) * tileSize};
            // A glow can reach 1.4 times glowRadius past its tile, the largest factor start hands
            // out, so a tile just outside the view may still show.
            const float margin = glowRadius * 1.4f + maxRadius * 4;
            if (corner.x > hi.x + margin || corner.x + tileSize < lo.x - margin || corner.y > hi.y + margin ||
                corner.y + tileSize < lo.y - margin)
                continue;
            drawTile(ctx, corner, lo, hi, time);
        }
}

void StarTiles::drawTile(eng::RenderContext& ctx, eng::Vec2 corner, eng::Vec2 lo, eng::Vec2 hi, float time) {
    // The stamps already carry the view's scale and turn, so only the corner's place in the view
    // is left to add.
    const eng::Affine2 toCorner = eng::Affine2::translation(ctx.view.apply(corner));
    const Stamps& st = stamps_;
    auto stamp = [&](const eng::tess::MeshPiece& p, float fade) {
        eng::tess::appendPiece(ctx.mesh, st.mesh.vertices.data(), st.mesh.indices.data(), p, toCorner, fade);
    };
    for (std::size_t i = 0; i < glows_.size(); ++i) {
        const Glow& g = glows_[i];
        const eng::Vec2 p = corner + g.at;
        if (p.x + g.radius < lo.x || p.x - g.radius > hi.x || p.y + g.radius < lo.y || p.y - g.radius > hi.y) continue;
        // A nebula glow fills much of the screen: where pixels are what costs, one stretched texture
        // draws it faster than its triangles.
        const eng::Color faded = g.color.withAlpha(g.color.a * ctx.opacity);
        if (ctx.drawLargeGlow(ctx.view.apply(p), g.radius * ctx.view.maxScale(), faded, eng::BlendMode::Add)) continue;
        stamp(st.glows[i], ctx.opacity);
    }
    ctx.flush(eng::BlendMode::Add);
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const Star& s = stars_[i];
        const eng::Vec2 p = corner + s.at;
        if (p.x < lo.x - 1 || p.x > hi.x + 1 || p.y < lo.y - 1 || p.y > hi.y + 1) continue;
        // Runs between 1 - twinkle and 1: at 0.25 a star swings from 75% to 100% of its
        // brightness.
        const float pulse = 1 - twinkle * 0.5f * (1 + std::sin(time * 1.7f + s.phase));
        const float a = s.brightness * pulse * ctx.opacity;
        stamp(st.halos[i], a);
        stamp(st.stars[i], a);
    }
    ctx.flush();
}

} // namespace game
