#include "scenes/RegisterScenes.h"

#include "platform/core/Engine.h"

namespace scenes {

void registerScenes(eng::Engine& engine) {}

} // namespace scenes
