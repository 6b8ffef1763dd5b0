#pragma once
// Base of the interface widgets that draw (images, labels, sliders): a
// colour, whether touches hit it, and the state tint a button gives it.
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenColorTarget.h"

namespace eng {

class Selectable;

class Graphic : public Renderer, public TweenColorTarget {
public:
    Color color;
    bool raycastTarget = true; // touches on it hit it (and stop there)

    // Whether a point in the object's local units lies on the graphic whose
    // rect is [rectMin, rectMax]. The rect by default.
    virtual bool hitTest(Vec2 local, Vec2 rectMin, Vec2 rectMax) const;

    // The selectable whose state colour (pressed, disabled...) multiplies
    // this graphic's colour. Set by Button; held weakly.
    void setTintSource(Component& owner, const Selectable& source);
    bool hasTintSource() const { return bool(tintOwner_); }

    Color tweenColor() const override { return color; }
    void setTweenColor(Color c) override { color = c; }

protected:
    // `base` times the state tint.
    Color tinted(Color base) const;
    // `color` (or `base`) times the state tint, with the context's opacity.
    Color drawColor(const RenderContext& ctx) const { return ctx.faded(tinted(color)); }
    Color drawColor(const RenderContext& ctx, Color base) const { return ctx.faded(tinted(base)); }

private:
    Ref<Component> tintOwner_;
    const Selectable* tintSource_ = nullptr;
};

} // namespace eng
