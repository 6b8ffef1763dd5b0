#pragma once
// Plays short sounds by name and holds the master volume. One lives for the
// whole launch; a later copy destroys its own scene object.
#include <string>
#include <string_view>
#include <vector>

#include "audio/Sound.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class AudioManager : public eng::Component {
public:
    static eng::Ref<eng::GameObject> instance;

    float volume = 1;          // editor-set: master volume before a save exists
    std::vector<Sound> sounds; // editor-set

    void Play(std::string_view name);
    // Plays `name` through the scene's audio manager; nothing where there is none.
    static void PlayIn(const eng::Scene& scene, std::string_view name);
    void SetVolume(float value);
    void AdjustVolume(float value);

    void awake() override;
    void writeReport(nlohmann::json& game) const override;
};

} // namespace game
