/*
 * Blends a platform's lights between a waiting and a landed look. The animator's "checked" flag,
 * which Platform sets on completion, picks the target; update moves blend_ towards it and derives
 * brightness and colour from it. Glow and shop sign are switched alongside.
 */
#include "world/PlatformLook.h"

#include <algorithm>
#include <cmath>

#include "platform/fx/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "world/Platform.h"

namespace game {
namespace {

eng::GameObject* childNamed(eng::Transform& t, const char* name) {
    for (eng::Transform* c : t.children()) {
        // Tests each child before going below it and returns the first match, or null; the
        // starting object itself is not tested.
        if (c->gameObject().name() == name) return &c->gameObject();
        if (eng::GameObject* found = childNamed(*c, name)) return found;
    }
    return nullptr;
}

} // namespace

void PlatformLook::start() {
    if (!animator) animator = gameObject().getComponent<eng::Animator>();
    platform = gameObject().getComponentInParent<Platform>();
    if (platform) shopSign = childNamed(platform->transform(), "ShopMarker");
    if (checkedGlow) checkedGlow->setActive(false);
    // Neighbouring platforms should not blink in step.
    phase_ = transform().position().x * 0.7f;
}

void PlatformLook::update(float dt) {
    bool checked = animator && animator->getBool("checked");
    float target = checked ? 1.f : 0.f;
    // With blendSeconds 0.5 and dt 0.1, each frame moves 0.2. Zero or less switches at once.
    float step = blendSeconds > 0 ? dt / blendSeconds : 1.f;
    blend_ = blend_ < target ? std::min(target, blend_ + step) : std::max(target, blend_ - step);
    if (checkedGlow && checkedGlow->activeSelf() != checked) checkedGlow->setActive(checked);
    // Checked every frame, so it does not matter whether Platform's start has chosen the shop yet.
    if (shopSign && platform && shopSign->activeSelf() != platform->IsShop()) shopSign->setActive(platform->IsShop());

    if (!art) return;
    phase_ += pulseSpeed * dt;
    // Waiting lights breathe; once landed they glow steadily.
    float pulse = 0.65f + 0.35f * std::sin(phase_);
    // The pulse swings between 0.3 and 1; as blend_ nears 1 the swing fades out.
    float alpha = eng::lerp(pulse, 1.f, blend_);
    eng::Color c = eng::lerp(lightColor, checkedColor, blend_);
    for (int i : lights) {
        // Indices outside the art's shape list are skipped.
        if (i < 0 || i >= static_cast<int>(art->shapes.size())) continue;
        eng::Shape& s = art->shapes[static_cast<size_t>(i)];
        // Additive shapes brighten what lies behind them, so they get a lower alpha.
        float a = s.blend == eng::BlendMode::Add ? alpha * 0.55f : alpha;
        s.color = c.withAlpha(c.a * a);
    }
}

} // namespace game
