#pragma once
#include "platform/core/Scene.h"

namespace scenes {

// The scene's frame pacer, holding 60 frames per second.
void addFramePacer(eng::Scene& scene);

} // namespace scenes
