/*
 * Creates an object whose FrameRateManager component paces the scene's frames.
 */
#include "scenes/FramePacer.h"

#include "effects/FrameRateManager.h"

namespace scenes {

void addFramePacer(eng::Scene& scene) { scene.createObject("FrameRateManager").addComponent<game::FrameRateManager>(); }

} // namespace scenes
