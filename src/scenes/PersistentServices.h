#pragma once
// The scene objects that both scenes carry for the services of the whole
// launch: "DataManager", "StatisticsManager" and "AudioManager" (each kept
// across scene loads; a later copy removes itself), and "Analytics", which
// starts the analytics services anew with every load of its scene.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace eng {
class Scene;
}

namespace scenes {

void addPersistentServices(eng::Scene& scene);

// Loops that play on sources of their own, synthesised once per launch.
std::shared_ptr<const eng::AudioClip> engineLoopClip();
std::shared_ptr<const eng::AudioClip> repellerHumClip();

} // namespace scenes
