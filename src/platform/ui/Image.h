#pragma once
// A filled shape over the widget's rect: a rectangle, a rounded rectangle
// (a pill when the radius reaches half the height) or a circle (an ellipse
// in a non-square rect), with an optional vertical gradient, an outline
// drawn inside the edge and a soft drop shadow. With a sprite set, the
// sprite's art is drawn into the rect instead (tinted by `color`), without
// outline or shadow.
#include <vector>

#include "platform/render/MeshRecording.h"
#include "platform/render/ShapeMeshCache.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace eng {

enum class ImageShape { Rect, RoundedRect, Circle };

class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 24; // canvas units, RoundedRect
    bool gradient = false;   // fade from `color` at the bottom to `topColor` at the top
    Color topColor;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;        // canvas units; the outline lies inside the rect
    Color shadowColor{0, 0, 0, 0}; // drawn when its alpha is above 0
    Vec2 shadowOffset{0, -10};     // canvas units
    float shadowSoftness = 24;     // canvas units of blur at the shadow's edge

    SpritePtr sprite;
    bool preserveAspect = false; // sprite: keep its design box's proportions

    void draw(RenderContext& ctx) override;
    // Circles hit inside the ellipse only.
    bool hitTest(Vec2 local, Vec2 rectMin, Vec2 rectMax) const override;

private:
    void fill(RenderContext& ctx, Vec2 lo, Vec2 hi, float radius, Color c) const;
    void outline(RenderContext& ctx, Vec2 lo, Vec2 hi, Color c);
    void applyGradient(RenderContext& ctx, std::size_t firstVertex, Vec2 lo, Vec2 hi) const;

    // Everything the plain fill's triangles depend on but the map.
    struct Look {
        ImageShape shape;
        Vec2 lo, hi;
        float cornerRadius;
        bool gradient;
        Color fill, top, outline, shadow;
        float outlineWidth;
        Vec2 shadowOffset;
        float shadowSoftness, featherPx;
        bool operator==(const Look&) const = default;
    };
    Look lookIn(const RenderContext& ctx) const;
    void drawPlain(RenderContext& ctx, Vec2 lo, Vec2 hi);

    std::vector<Vec2> outlinePoints_;
    // Interface art mostly stands still: what it made last frame is copied.
    ShapeMeshCache spriteCache_;
    MeshRecording plain_;
    Look plainLook_{};
};

} // namespace eng
