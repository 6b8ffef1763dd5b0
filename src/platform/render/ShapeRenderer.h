#pragma once
// Draws procedural art in world space: a list of primitives in the object's
// local units, drawn in order (later ones on top), tinted by `color`.
//
//   auto& art = rocket.addComponent<ShapeRenderer>();
//   art.add(Shape::roundedRect({0, 0}, {0.5f, 1.2f}, 0.2f, hull))
//      .add(Shape::circle({0, 0.25f}, 0.12f, window))
//      .add(Shape::glow({0, -0.8f}, 0.5f, flame));
//
// Objects wholly off screen are skipped.
#include <cstdint>
#include <vector>

#include "platform/core/Recycler.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/render/ShapeMeshCache.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenColorTarget.h"

namespace eng {

class ShapeRenderer : public Renderer, public TweenColorTarget {
public:
    std::vector<Shape> shapes;
    // Shared art drawn before `shapes`, in the same local units (its design box is not used here).
    SpritePtr sprite;
    Color color; // multiplies every shape's colours

    ShapeRenderer& add(Shape shape) {
        shapes.push_back(std::move(shape));
        return *this;
    }

    void draw(RenderContext& ctx) override;

    Color tweenColor() const override { return color; }
    void setTweenColor(Color c) override { color = c; }

private:
    ShapeMeshCache artCache_, shapesCache_;
    // The bounds depend on the art alone, so they are measured again only
    // when it changes: a rock off screen, never drawn, is not measured every frame.
    Vec2 boundsMin_, boundsMax_; // local
    bool hasBounds_ = false, boundsKnown_ = false;
    SpritePtr boundsSprite_;
    // `shapes` as last seen, compared once a draw; the version counts its
    // changes and tells the shapes' cache whether it still holds them.
    RecycledVector<Shape> seenShapes_;
    std::uint64_t shapesVersion_ = 0;
};

class MeshRecording;
// Draws `shapes` through `toPixels` into the context's mesh, flushing at each
// change of blend mode, and hands each flush to `recording` when given.
// Shared by the world shapes and the interface images.
void drawShapes(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint,
                MeshRecording* recording = nullptr);

} // namespace eng
