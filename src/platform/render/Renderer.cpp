/*
 * Numbers renderers from 1 across all scenes and registers each with its scene's RenderSystem.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace eng {

void Renderer::attached() {
    static std::uint64_t next = 0;
    creationIndex_ = ++next;
    scene().system<RenderSystem>().add(*this);
}

} // namespace eng
