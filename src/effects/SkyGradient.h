#pragma once
// The deep-space backdrop: a vertical gradient that fills the camera's view,
// drawn behind everything else.
#include "platform/render/Renderer.h"

namespace game {

class SkyGradient : public eng::Renderer {
public:
    eng::Color top = eng::Color::rgb(0x0b1230);
    eng::Color bottom = eng::Color::rgb(0x05070f);

    void draw(eng::RenderContext& ctx) override;
};

} // namespace game
