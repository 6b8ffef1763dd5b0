#pragma once
// What a renderer gets to draw one frame: the backend, the view that maps
// world (or canvas) units to output pixels, and a reusable mesh.
#include "platform/render/Affine2.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Tessellate.h"

namespace eng {

struct RenderContext {
    RenderBackend& backend;
    Affine2 view;              // world or canvas units -> output pixels
    float pixelsPerUnit = 1;   // output pixels per world or canvas unit
    PixelSize output;
    Mesh& mesh;                // cleared before each renderer draws
    float opacity = 1;         // inherited opacity (canvas groups, fades)

    // The view composed with an object's world transform.
    Affine2 objectToPixels(Vec2 position, float rotationDeg, Vec2 scale) const {
        return view * Affine2::trs(position, rotationDeg, scale);
    }
};

} // namespace eng
