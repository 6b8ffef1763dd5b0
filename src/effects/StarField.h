#pragma once
// A deep-space backdrop: layers of stars that wrap around the camera, the
// far ones moving slower, so flight feels like motion through space.
// Drawn in world space behind everything else.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace game {

class StarField : public eng::Renderer {
public:
    int starsPerLayer = 70;
    int layers = 3;
    float tileSize = 40;        // world units; stars repeat every tile
    unsigned seed = 1234567;    // the sky looks the same every run
    eng::Color top = eng::Color::rgb(0x0b1230);
    eng::Color bottom = eng::Color::rgb(0x05070f);

    void start() override;
    void draw(eng::RenderContext& ctx) override;

private:
    struct Star {
        eng::Vec2 position; // in [0, tileSize)
        float radius;
        float brightness;
        int layer;
    };
    std::vector<Star> stars_;
};

} // namespace game
