#pragma once
// Draws a scene: clears to the main camera's background, draws the world
// renderers through that camera, then the screen overlays (canvases) on top.
// Renderers, cameras and overlays register themselves when they are attached
// and are held weakly; destroyed ones are dropped at the next render.
// A steady frame allocates nothing: the lists and the mesh are reused.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Tessellate.h"

namespace eng {

class Camera;
class Component;
class Renderer;
class Scene;
class ScreenOverlay;

class RenderSystem : public SceneSystem {
public:
    explicit RenderSystem(Scene&) {}

    // One whole frame: beginFrame, world, overlays, endFrame. Without a main
    // camera the world is skipped and the frame cleared to black.
    void render(RenderBackend& backend);
    // The same frame in two halves, for an app that paces between them: draw()
    // stops before endFrame (the drawing done, nothing shown), present() shows it.
    void draw(RenderBackend& backend);
    void present(RenderBackend& backend) { backend.endFrame(); }

    // The output size in pixels of the last render (1080 x 1920 before the
    // first). Cameras and canvases map screen points with it; the app sets it
    // when the window changes size so input between frames maps right.
    PixelSize outputSize() const { return output_; }
    void setOutputSize(PixelSize size) { output_ = size; }

    // The first active, enabled camera tagged "MainCamera", else the first
    // active, enabled camera; null when there is none.
    Camera* mainCamera() const;

    struct FrameStats {
        int worldRenderers = 0; // world renderers drawn in the last frame
        int overlays = 0;       // overlays drawn in the last frame
    };
    const FrameStats& lastFrame() const { return stats_; }

    // Registration, done by the components themselves.
    void add(Renderer& renderer);
    void add(Camera& camera);
    void addOverlay(Component& owner, ScreenOverlay& overlay);

private:
    struct Overlay {
        Ref<Component> owner;
        ScreenOverlay* overlay;
        std::uint64_t seq;
    };
    void dropDead();
    bool underOverlay(const Renderer& r) const;
    void drawWorld(RenderBackend& backend, const Camera& camera);
    void drawOverlays(RenderBackend& backend);

    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Overlay> overlays_;
    std::vector<Renderer*> drawList_;
    std::vector<const Overlay*> overlayList_;
    Mesh mesh_;
    PixelSize output_{1080, 1920};
    FrameStats stats_;
    std::uint64_t nextOverlaySeq_ = 0;
};

} // namespace eng
