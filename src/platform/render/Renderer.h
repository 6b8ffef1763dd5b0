#pragma once
// Base of every component that draws: shapes, text, particles, trails and
// interface widgets. World renderers draw through the main camera, sorted by
// their object's layer, then sortingOrder, then creation order. Renderers
// under a Canvas are drawn by that canvas instead, in hierarchy order, so
// a widget placed first among its siblings is drawn behind them.
#include "platform/core/Component.h"
#include "platform/render/RenderContext.h"

namespace eng {

class Renderer : public Component {
public:
    int sortingOrder = 0; // higher draws later (on top) within a layer
    // Multiplies the alpha of everything this renderer draws (0 hides it).
    float opacity = 1;

    // Appends and draws this renderer's geometry. `ctx.toPixels` maps this
    // object's world (or canvas) space to output pixels.
    virtual void draw(RenderContext& ctx) = 0;

protected:
    void attached() final;
};

} // namespace eng
