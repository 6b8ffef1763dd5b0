/*
 * Flattens the canvas's object tree into a list of UiNodes and draws from it. layout() puts the
 * canvas rectangle first, then layoutChildren() appends each active object with its matrix,
 * rectangle and the alpha and input flags inherited from its parent. drawOverlay() walks that list
 * in order and maps it to pixels with canvasToPixels(), which the point conversions use too.
 * attached() registers the canvas for drawing and for input.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TransformMatrix.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace eng {
namespace {

// Runs after the parent's values are in the node. Alphas multiply (0.5 inside 0.5 gives 0.25),
// while the flags can only be switched off: a group cannot re-enable what a group above it
// disabled.
void applyGroup(const GameObject& object, UiNode& node) {
    const CanvasGroup* group = object.getComponent<CanvasGroup>();
    if (!group || !group->enabled()) return;
    node.alpha *= group->alpha;
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    node.interactable = node.interactable && group->interactable;
}

void layoutChildren(const Transform& parent, int parentIndex, std::vector<UiNode>& out) {
    for (const Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        // Skips the whole subtree, since the recursion below is not reached.
        if (!object.activeInHierarchy()) continue;
        // Copy: push_back below may move the vector.
        const UiNode p = out[static_cast<size_t>(parentIndex)];
        UiNode node;
        node.object = &object;
        node.parent = parentIndex;
        node.alpha = p.alpha;
        node.blocksRaycasts = p.blocksRaycasts;
        node.interactable = p.interactable;
        Affine2 local = localMatrix(*child);
        // Without a UiRect the transform is taken from the parent's origin, and the parent's
        // rectangle plays no part.
        if (const UiRect* r = object.getComponent<UiRect>()) {
            Vec2 parentSize = p.rectMax - p.rectMin;
            Vec2 s = r->sizeIn(parentSize);
            // The pivot picks the point between the two anchors. With anchors 0 and 1, pivot 0.5
            // and a parent spanning -540 to 540, along.x is 0.5 and the anchor point is -540 + 0.5
            // * 1080 = 0.
            Vec2 along{lerp(r->anchorMin.x, r->anchorMax.x, r->pivot.x),
                       lerp(r->anchorMin.y, r->anchorMax.y, r->pivot.y)};
            Vec2 anchorPoint{p.rectMin.x + along.x * parentSize.x, p.rectMin.y + along.y * parentSize.y};
            // Multiplied from the left, so the shift happens in the parent's space and the
            // object's own rotation and scale do not affect it.
            local = Affine2::translation(anchorPoint) * local;
            // The pivot is the rectangle's origin: width 200 with pivot 0.25 runs from -50 to 150.
            node.rectMin = {-r->pivot.x * s.x, -r->pivot.y * s.y};
            node.rectMax = {(1 - r->pivot.x) * s.x, (1 - r->pivot.y) * s.y};
        }
        node.toCanvas = p.toCanvas * local;
        applyGroup(object, node);
        out.push_back(node);
        // Recurses before the next sibling, which keeps the list in pre-order. The last index is
        // the node just added.
        layoutChildren(*child, int(out.size()) - 1, out);
    }
}

} // namespace

void Canvas::attached() {
    scene().system<RenderSystem>().addOverlay(*this, *this);
    scene().system<UiSystem>().addCanvas(*this);
}

float Canvas::scaleFactor(PixelSize output) const {
    // Keeps zero sizes away from the divisions here and in size(), and from the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || output.w <= 0 || output.h <= 0) return 1;
    const float byWidth = float(output.w) / referenceResolution.x;
    const float byHeight = float(output.h) / referenceResolution.y;
    // For a 1080 x 2400 output and a 1080 x 1920 reference the ratios are 1 and 1.25; taking 1
    // makes the canvas 1080 x 2400 units.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::fmin(byWidth, byHeight);
    // Blending logarithms lets opposite ratios cancel: 0.5 and 2 at a match of 0.5 give 2^0 = 1,
    // where a plain average would give 1.25.
    return std::exp2(lerp(std::log2(byWidth), std::log2(byHeight), std::fmin(std::fmax(matchWidthOrHeight, 0.f), 1.f)));
}

Vec2 Canvas::size(PixelSize output) const {
    float s = scaleFactor(output);
    return {float(output.w) / s, float(output.h) / s};
}

PixelSize Canvas::outputSize() const {
    const RenderSystem* rs = scene().findSystem<RenderSystem>();
    return rs ? rs->outputSize() : PixelSize{1080, 1920};
}

Affine2 Canvas::canvasToPixels(PixelSize output) const {
    return Affine2::worldToPixels({0, 0}, scaleFactor(output), {float(output.w), float(output.h)});
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const { return canvasToPixels(outputSize()).inverse().apply(screen); }
Vec2 Canvas::canvasToScreen(Vec2 canvas) const { return canvasToPixels(outputSize()).apply(canvas); }

std::optional<Vec2> Canvas::screenCentreOf(const GameObject& object) const {
    std::vector<UiNode> nodes;
    layout(outputSize(), nodes);
    // Uses the middle of the rectangle, not the node's origin, which lies at the pivot.
    for (const UiNode& n : nodes)
        if (n.object == &object) return canvasToScreen(n.toCanvas.apply((n.rectMin + n.rectMax) * 0.5f));
    return std::nullopt;
}

const Transform& Canvas::overlayRoot() const { return transform(); }

void Canvas::layout(PixelSize output, std::vector<UiNode>& out) const {
    out.clear();
    // The list is already cleared, so an inactive canvas draws nothing and screenCentreOf() finds
    // nothing.
    if (!gameObject().activeInHierarchy()) return;
    Vec2 half = size(output) * 0.5f;
    UiNode root;
    root.object = &gameObject();
    root.rectMin = -half;
    root.rectMax = half;
    applyGroup(gameObject(), root);
    out.push_back(root);
    layoutChildren(transform(), 0, out);
}

void Canvas::update(float) { scene().system<UiSystem>().processInput(); }

void Canvas::drawOverlay(RenderBackend& backend, PixelSize output, Mesh& mesh) {
    layout(output, nodes_);
    const Affine2 view = canvasToPixels(output);
    RenderContext ctx{backend, mesh, output, view, scaleFactor(output)};
    for (const UiNode& node : nodes_) {
        // Written as a negation so that a NaN alpha is skipped too.
        if (!(node.alpha > 0)) continue;
        if (!node.object->mayHaveHook(kHookDraws)) continue;
        renderers_.clear();
        for (const auto& c : node.object->components())
            if (c->hasHook(kHookDraws) && !c->destroyed()) renderers_.push_back(static_cast<Renderer*>(c.get()));
        // The cast above relies on kHookDraws being set on Renderers only.
        if (renderers_.empty()) continue;
        ctx.toPixels = view * node.toCanvas;
        ctx.rectMin = node.rectMin;
        ctx.rectMax = node.rectMax;
        for (Renderer* r : renderers_) {
            if (!r->isActiveAndEnabled() || !(r->opacity > 0)) continue;
            ctx.opacity = node.alpha * r->opacity;
            // The mesh is shared, so each renderer starts with it empty and is flushed before the
            // next one changes the opacity.
            mesh.clear();
            r->draw(ctx);
            ctx.flush();
        }
    }
}

} // namespace eng
