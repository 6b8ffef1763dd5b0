#pragma once
// The picture of one star layer: a square tile of stars (and optional soft
// nebula glows) repeated over a fixed grid of tiles centred on the layer's
// object. Only the tiles in view are drawn. The picture repeats with the
// tile, so a layer that jumps by one tile looks the same.
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/Renderer.h"
#include "platform/render/Tessellate.h"

namespace game {

class StarTiles : public eng::Renderer {
public:
    float tileSize = 32; // world units
    int tilesAcross = 5; // the grid is tilesAcross x tilesAcross, odd
    int stars = 300;     // per tile
    float minRadius = 0.02f, maxRadius = 0.05f;
    float minBrightness = 0.3f, maxBrightness = 0.9f;
    eng::Color starColor{0.85f, 0.9f, 1.f, 1.f};
    float twinkle = 0.25f;     // share of a star's brightness that pulses
    float brightShare = 0.03f; // stars drawn with a halo
    int glows = 0;             // nebula glows per tile
    float glowRadius = 6;
    std::vector<eng::Color> glowColors;
    std::uint32_t seed = 1; // the same sky every run

    void start() override;
    void draw(eng::RenderContext& ctx) override;

private:
    struct Star {
        eng::Vec2 at; // within the tile, from its lower left corner
        float radius;
        float brightness;
        float phase; // of the twinkle
        bool halo;
    };
    struct Glow {
        eng::Vec2 at;
        float radius;
        eng::Color color;
    };
    // One tile's art, tessellated once under the view's turn and scale with
    // the tile's corner at the origin: a frame copies what is in view, moved
    // and faded, instead of tessellating hundreds of stars again.
    struct Stamps {
        eng::Affine2 turn;
        float featherPx = -1;
        eng::Mesh mesh;
        std::vector<eng::tess::MeshPiece> stars, halos, glows; // one per star (halo, glow)
    };
    void makeStamps(const eng::RenderContext& ctx);
    void drawTile(eng::RenderContext& ctx, eng::Vec2 corner, eng::Vec2 lo, eng::Vec2 hi, float time);

    std::vector<Star> stars_;
    std::vector<Glow> glows_;
    Stamps stamps_;
};

} // namespace game
