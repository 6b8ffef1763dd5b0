#pragma once
// The root of an interface: its objects are drawn over the world in screen
// space, in hierarchy order (a child placed first among its siblings is
// drawn behind them), and take touches through the UiSystem.
//
// Canvas units: origin at the centre of the screen, x right, y up, in pixels
// of the reference resolution. The canvas scales from that portrait
// reference to the output. By default (`ScreenMatchMode::Expand`) the whole
// reference area fits in the output whatever its aspect, and the canvas
// gains room along the other axis: a layout made for the reference never
// overlaps itself or leaves the view, on a tall phone or a landscape window.
// `MatchWidthOrHeight` follows the width, the height or a blend instead
// (`matchWidthOrHeight`, on a log scale as phones' aspects differ).
// The canvas object's own transform is not used.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/UiNode.h"

namespace eng {

class Renderer;

enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

class Canvas : public Component, public ScreenOverlay {
public:
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f; // MatchWidthOrHeight only; 0: follow the width, 1: the height
    int sortingOrder = 0;            // higher canvases draw later and take touches first

    // Output pixels per canvas unit, and the canvas's size in canvas units,
    // for an output of the given size.
    float scaleFactor(PixelSize output) const;
    Vec2 size(PixelSize output) const;
    // The same for the scene's current output size (RenderSystem::outputSize).
    PixelSize outputSize() const;
    float scaleFactor() const { return scaleFactor(outputSize()); }
    Vec2 size() const { return size(outputSize()); }
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    Affine2 canvasToPixels(PixelSize output) const;

    // Lays out this canvas's active objects, itself first, in pre-order.
    void layout(PixelSize output, std::vector<UiNode>& out) const;
    // The centre of an object's rectangle in output pixels, where a tap on it
    // lands; none when it is not laid out on this canvas (inactive, or elsewhere).
    std::optional<Vec2> screenCentreOf(const GameObject& object) const;

    // Runs the scene's interface input once per frame (see UiSystem).
    void update(float dt) override;

    int overlayOrder() const override { return sortingOrder; }
    const Transform& overlayRoot() const override;
    void drawOverlay(RenderBackend& backend, PixelSize output, Mesh& mesh) override;

protected:
    void attached() override;

private:
    std::vector<UiNode> nodes_;
    std::vector<Renderer*> renderers_;
};

} // namespace eng
