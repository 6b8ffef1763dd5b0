/*
 * Takes the launch's first choice from the deployment settings, then lets a key flip it. The
 * choice sits in a static, so a component started in a later scene finds it set and applies it to
 * its own display without reading the settings again.
 */
#include "effects/FpsToggle.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/DeploymentSettings.h"

namespace game {

std::optional<bool> FpsToggle::shown;

bool FpsToggle::showFpsSetting() {
    const eng::DeploymentSettings& settings = eng::DeploymentSettings::shared();
    const nlohmann::json& raw = settings.raw;
    // Each key is checked before it is indexed, because operator[] on a const json must not be
    // given a missing one.
    if (!raw.is_object() || !raw.contains("developer")) return false;
    const nlohmann::json& developer = raw["developer"];
    if (!developer.is_object() || !developer.contains("showFps")) return false;
    const nlohmann::json& value = developer["showFps"];
    if (value.is_boolean()) return value.get<bool>();
    eng::Log::warning("Settings " + settings.source +
                      ": developer.showFps must be true or false; the frame rate is not shown");
    return false;
}

void FpsToggle::start() {
    if (!shown) shown = showFpsSetting();
    if (display) display->setActive(*shown);
}

void FpsToggle::update(float) {
    if (!eng::Input::keyPressed(eng::Key::F3)) return;
    shown = !shown.value_or(false);
    if (display) display->setActive(*shown);
}

} // namespace game
