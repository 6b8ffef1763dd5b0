/*
 * Collects a scene's renderers, cameras and overlays, and draws them in a fixed order each frame.
 * draw() stores the output size and drops dead entries before it picks the camera, then draws the
 * world and lastly the overlays. Both passes filter and sort into reused lists and share one mesh,
 * which is emptied before each item draws. present() must follow draw() to end the frame.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/TransformMatrix.h"

namespace eng {

void RenderSystem::add(Renderer& renderer) { renderers_.emplace_back(&renderer); }
void RenderSystem::add(Camera& camera) { cameras_.emplace_back(&camera); }
// The owner's weak reference stands guard for the raw overlay pointer, which is used only while
// the owner is alive. The sequence number keeps registration order for ties.
void RenderSystem::addOverlay(Component& owner, ScreenOverlay& overlay) {
    overlays_.push_back({Ref<Component>(&owner), &overlay, nextOverlaySeq_++});
}

Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A tagged camera wins even when an untagged one was registered earlier; that one is only
        // the fallback.
        if (c->gameObject().tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void RenderSystem::dropDead() {
    auto deadRenderer = [](const Ref<Renderer>& r) { return !r; };
    renderers_.erase(std::remove_if(renderers_.begin(), renderers_.end(), deadRenderer), renderers_.end());
    auto deadCamera = [](const Ref<Camera>& c) { return !c; };
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), deadCamera), cameras_.end());
    auto deadOverlay = [](const Overlay& o) { return !o.owner; };
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), deadOverlay), overlays_.end());
}

// Overlays whose owner is inactive count too, so hiding a canvas doesn't make its widgets appear
// in the world.
bool RenderSystem::underOverlay(const Renderer& r) const {
    const Transform& t = r.transform();
    for (const Overlay& o : overlays_) {
        if (!o.owner) continue;
        const Transform& root = o.overlay->overlayRoot();
        if (&t == &root || t.isChildOf(root)) return true;
    }
    return false;
}

void RenderSystem::render(RenderBackend& backend) {
    draw(backend);
    present(backend);
}

void RenderSystem::draw(RenderBackend& backend) {
    // Stored first because the camera's map and the overlays below use this size.
    output_ = backend.outputSize();
    dropDead();
    stats_ = {};
    const Camera* camera = mainCamera();
    backend.beginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    if (camera) drawWorld(backend, *camera);
    drawOverlays(backend);
    backend.finishDrawing();
}

void RenderSystem::drawWorld(RenderBackend& backend, const Camera& camera) {
    drawList_.clear();
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        // Written as a negated test so that a NaN opacity is skipped as well.
        if (!r || !r->isActiveAndEnabled() || !(r->opacity > 0) || underOverlay(*r)) continue;
        drawList_.push_back(r);
    }
    std::sort(drawList_.begin(), drawList_.end(), [](const Renderer* a, const Renderer* b) {
        int la = a->gameObject().layer(), lb = b->gameObject().layer();
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort isn't stable, so the unique creation index is what keeps equal renderers from
        // swapping places between frames.
        return a->creationIndex() < b->creationIndex();
    });

    const Affine2 view = camera.worldToPixels(output_);
    RenderContext ctx{backend, mesh_, output_, view, camera.pixelsPerUnit(output_)};
    for (Renderer* r : drawList_) {
        // An earlier renderer's draw may have switched this one off.
        if (!r->isActiveAndEnabled()) continue;
        // Applied right to left: object space to world, then world to pixels.
        ctx.toPixels = view * worldMatrix(r->transform());
        ctx.opacity = r->opacity;
        mesh_.clear();
        r->draw(ctx);
        ctx.flush(); // whatever a renderer left in the mesh
        ++stats_.worldRenderers;
    }
}

void RenderSystem::drawOverlays(RenderBackend& backend) {
    overlayList_.clear();
    for (const Overlay& o : overlays_)
        if (o.owner && o.owner->isActiveAndEnabled()) overlayList_.push_back(&o);
    std::sort(overlayList_.begin(), overlayList_.end(), [](const Overlay* a, const Overlay* b) {
        int oa = a->overlay->overlayOrder(), ob = b->overlay->overlayOrder();
        // Lower orders draw first and end up underneath; equal orders fall back to registration.
        return oa != ob ? oa < ob : a->seq < b->seq;
    });
    for (const Overlay* o : overlayList_) {
        // Checked again because an overlay drawn earlier in this loop may have disabled or
        // destroyed this one's owner.
        if (!o->owner || !o->owner->isActiveAndEnabled()) continue;
        mesh_.clear();
        o->overlay->drawOverlay(backend, output_, mesh_);
        ++stats_.overlays;
    }
    mesh_.clear();
}

} // namespace eng
