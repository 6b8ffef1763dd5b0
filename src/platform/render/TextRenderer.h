#pragma once
// Text in world space (a score over a platform, a label on a sign): drawn at
// the object's origin, aligned around it, turning and scaling with it.
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextAlign.h"
#include "platform/tween/TweenColorTarget.h"

namespace eng {

class TextRenderer : public Renderer, public TweenColorTarget {
public:
    std::string text;
    Color color;
    float fontSize = 0.5f;                   // world units (the em size)
    TextAlign alignment = TextAlign::Center; // which point of the text sits on the origin
    Color shadowColor{0, 0, 0, 0};           // drawn behind when its alpha is above 0
    Vec2 shadowOffset{0.03f, -0.03f};        // world units

    void draw(RenderContext& ctx) override;

    Color tweenColor() const override { return color; }
    void setTweenColor(Color c) override { color = c; }
};

} // namespace eng
