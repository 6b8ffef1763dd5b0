/*
 * Turns a touch into a value and the value into a knob position. Both follow() and draw() take the
 * knob's path from travel(), so the knob's centre moves to the touch along the track. Values are
 * clamped when stored and again when read.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The limits may come in either order, so a slider can run from 10 down to 0.
float Slider::clampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Clamping again here keeps the result in range when the limits were changed after the value was
// set.
float Slider::value() const { return clampValue(value_); }

void Slider::setValueWithoutNotify(float v) { value_ = clampValue(v); }

void Slider::setValue(float v) {
    float before = value();
    setValueWithoutNotify(v);
    // A drag that rounds to the same whole number, say from 3.1 to 3.4, stores 3 again and
    // notifies nobody.
    if (value_ != before) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. Reversed limits work: 7.5 between 10 and 0 gives
    // -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::travel(Vec2 lo, Vec2 hi, Vec2& start, Vec2& end, float& thickness) const {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float across = vertical ? hi.x - lo.x : hi.y - lo.y;
    thickness = trackThickness > 0 ? std::min(trackThickness, across) : across;
    Vec2 c = (lo + hi) * 0.5f;
    // A 300 by 40 rect at full thickness has an inset of 20, so the knob's centre travels from x
    // 20 to x 280.
    float inset = thickness * 0.5f; // the knob's centre stays clear of the rounded ends
    switch (direction) {
    case Direction::LeftToRight:
        start = {lo.x + inset, c.y}, end = {hi.x - inset, c.y};
        break;
    case Direction::RightToLeft:
        start = {hi.x - inset, c.y}, end = {lo.x + inset, c.y};
        break;
    case Direction::BottomToTop:
        start = {c.x, lo.y + inset}, end = {c.x, hi.y - inset};
        break;
    case Direction::TopToBottom:
        start = {c.x, hi.y - inset}, end = {c.x, lo.y + inset};
        break;
    }
}

void Slider::follow(const PointerEvent& e) {
    Vec2 start, end;
    float thickness;
    travel(e.rectMin, e.rectMax, start, end, thickness);
    Vec2 axis = end - start;
    float len2 = axis.sqrLength();
    // Projects the touch onto the path, so sideways movement has no effect: with a path from 20 to
    // 280, a touch at x 85 gives 65 / 260 = 0.25.
    float t = len2 > 0 ? std::clamp((e.localPosition - start).dot(axis) / len2, 0.f, 1.f) : 0.f;
    setNormalizedValue(t);
}

void Slider::draw(RenderContext& ctx) {
    Vec2 lo = ctx.rectMin, hi = ctx.rectMax;
    if (!(hi.x > lo.x && hi.y > lo.y)) return;
    Vec2 start, end;
    float thickness;
    travel(lo, hi, start, end, thickness);
    const float r = thickness * 0.5f;
    const Vec2 half{r, r};
    auto pill = [&](Vec2 a, Vec2 b, Color c) {
        // The ends are sorted because the reversed directions run towards smaller coordinates.
        Vec2 mn{std::min(a.x, b.x), std::min(a.y, b.y)}, mx{std::max(a.x, b.x), std::max(a.y, b.y)};
        tess::roundedRect(ctx.mesh, ctx.toPixels, mn - half, mx + half, r, drawColor(ctx, c));
    };
    pill(start, end, backgroundColor);
    const float t = normalizedValue();
    const Vec2 knob = start + (end - start) * t;
    // At 0 the pill would still show as a round dot of the fill colour.
    if (t > 0) pill(start, knob, fillColor);
    if (showKnob) {
        float kr = knobRadius > 0 ? knobRadius : r * 1.35f;
        if (isPressed()) kr *= 1.1f;
        Color shade = drawColor(ctx, Color{0, 0, 0, 0.35f});
        const float feather = ctx.mesh.featherPx;
        ctx.mesh.featherPx = std::max(feather, kr * 0.5f * ctx.toPixels.maxScale());
        tess::circle(ctx.mesh, ctx.toPixels, knob + Vec2{0, -kr * 0.15f}, kr * 1.05f, shade);
        ctx.mesh.featherPx = feather;
        tess::circle(ctx.mesh, ctx.toPixels, knob, kr, drawColor(ctx, knobColor));
    }
    ctx.flush();
}

} // namespace eng
