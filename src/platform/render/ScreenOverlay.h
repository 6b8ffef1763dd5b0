#pragma once
// A layer drawn over the world in screen space after the camera pass: the
// interface canvases. The RenderSystem draws overlays in `overlayOrder`, and
// leaves every renderer under an overlay's root to that overlay.
#include "platform/render/RenderBackend.h"
#include "platform/render/Tessellate.h"

namespace eng {

class Transform;

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual int overlayOrder() const = 0;
    virtual const Transform& overlayRoot() const = 0;
    // Draws the overlay's renderers; `mesh` is empty and reusable.
    virtual void drawOverlay(RenderBackend& backend, PixelSize output, Mesh& mesh) = 0;
};

} // namespace eng
