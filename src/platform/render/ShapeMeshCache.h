#pragma once
// drawShapes with a memory: art drawn again unchanged, with the same tint,
// under a map of the same scale (it may turn and move: a spinning rock, a
// tilting rocket, the interface standing still) is a copy of the triangles it
// made the last time, carried along, instead of a new tessellation.
#include <cstdint>
#include <vector>

#include "platform/render/MeshRecording.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace eng {

class ShapeMeshCache {
public:
    // Whether the last draw recorded this art, so `replay` can stand for it.
    // A sprite is immutable: the same sprite is the same art. A list of
    // shapes may change in place: its owner counts its changes in a version,
    // and the same version is the same list.
    bool holds(const RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) const;
    bool holds(const RenderContext& ctx, const Affine2& toPixels, std::uint64_t shapesVersion, Color tint) const;
    void replay(RenderContext& ctx, const Affine2& toPixels) const { recording_.replay(ctx, toPixels); }
    // Draws the art as drawShapes does, keeping what it makes when the map keeps its scale.
    void record(RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint);
    void record(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes,
                std::uint64_t shapesVersion, Color tint);
    // holds ? replay : record, for a sprite.
    void draw(RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint);

private:
    bool sameDraw(const RenderContext& ctx, const Affine2& toPixels, Color tint) const;
    bool begin(const RenderContext& ctx, const Affine2& toPixels, Color tint);

    MeshRecording recording_;
    SpritePtr art_;                   // what was recorded, when it was a sprite
    std::uint64_t shapesVersion_ = 0; // ... or the version of the list
    bool fromArt_ = false;
    Color tint_;
    float featherPx_ = 0;
};

} // namespace eng
