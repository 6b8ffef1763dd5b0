#include "rocket/FuelWarning.h"

#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rocket/Fuel.h"

namespace game {

bool FuelWarning::IsLow() const {
    const Fuel* f = fuel.get();
    return f && f->CanCount() == 0 && f->current_fuel < lowFraction * f->max_fuel;
}

void FuelWarning::start() {
    if (cansLeft) countColor_ = cansLeft->color;
}

void FuelWarning::update(float dt) {
    const Fuel* f = fuel.get();
    if (!f) return;
    const bool low = IsLow();
    if (cansLeft) {
        cansLeft->text = "x" + std::to_string(f->CanCount());
        cansLeft->color = low ? warning : countColor_;
    }
    if (!low) {
        warned_ = false; // refilled, or a can in reserve: the next tank warns again
        phase_ = 0;
    } else if (!warned_) {
        warned_ = true;
        AudioManager::PlayIn(scene(), sound::FuelLow);
    }
    if (low) phase_ = std::fmod(phase_ + dt * pulseHz, 1.f);
    // Between the warning colour and a darker shade of it, one swell per turn.
    const float swell = low ? 0.5f - 0.5f * std::cos(phase_ * 6.2831853f) : 0.f;
    if (gauge) gauge->fillColor = low ? eng::lerp(warning, eng::Color{0.35f, 0.08f, 0.12f, 1}, swell) : normal;
    const float s = 1.f + 0.06f * swell;
    transform().setLocalScale({s, s, 1});
}

} // namespace game
