#pragma once
// Base of every component that draws: shapes, text, particles, trails and
// interface widgets. World renderers draw through the main camera, sorted by
// their object's layer, then sortingOrder, then creation order. Renderers
// under a Canvas are drawn by that canvas instead, in hierarchy order, so
// a widget placed first among its siblings is drawn behind them.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h" // users of a renderer reach its object
#include "platform/render/RenderContext.h"
#include "platform/tween/TweenOpacityTarget.h"

namespace eng {

class Renderer : public Component, public TweenOpacityTarget {
public:
    static constexpr bool kDraws = true; // found by kHookDraws
    int sortingOrder = 0;                // higher draws later (on top) within a layer
    // Multiplies the alpha of everything this renderer draws (0 hides it).
    float opacity = 1;

    // Appends and draws this renderer's geometry. `ctx.toPixels` maps this
    // object's local space (world or canvas units) to output pixels, and
    // `ctx.opacity` already includes `opacity`. Called only while the
    // renderer is active and enabled.
    virtual void draw(RenderContext& ctx) = 0;

    // Increases with every renderer made; breaks ties in the draw order.
    std::uint64_t creationIndex() const { return creationIndex_; }

    float tweenOpacity() const override { return opacity; }
    void setTweenOpacity(float value) override { opacity = value; }

protected:
    void attached() final;

private:
    std::uint64_t creationIndex_ = 0;
};

} // namespace eng
