/*
 * Drains the gauge while thrust calls Use, and swaps in a spare can when the gauge has run out.
 * isEmpty is raised once neither gauge nor cans are left, and a refill of either kind clears it.
 * Cans are added at the lowest empty slot and removed from the highest full one, which keeps the
 * full slots together at the front.
 */
#include "rocket/Fuel.h"

#include "persistence/Counters.h"
#include "persistence/StatisticsManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"

namespace game {

// The index must be 0 to 4; it is not checked.
eng::Ref<eng::GameObject>& Fuel::canIcon(int i) {
    eng::Ref<eng::GameObject>* icons[] = {&fuel_can_1, &fuel_can_2, &fuel_can_3, &fuel_can_4, &fuel_can_5};
    return *icons[i];
}

bool& Fuel::canEmpty(int i) {
    bool* flags[] = {&fuel_can_1_empty, &fuel_can_2_empty, &fuel_can_3_empty, &fuel_can_4_empty, &fuel_can_5_empty};
    return *flags[i];
}

bool Fuel::canEmpty(int i) const { return const_cast<Fuel*>(this)->canEmpty(i); }

void Fuel::start() { RemoveFuelCan(true); }

void Fuel::fixedUpdate(float) {
    if (slider) slider->setValue(current_fuel);
}

// The gauge may dip just below zero: with 0.01 left and a draw of 0.02 it ends at -0.01, and the
// next call opens a can or marks the tank empty. A new can sets the gauge to full, so the
// shortfall is not carried over.
void Fuel::Use() {
    if (current_fuel <= 0 || isEmpty) {
        if (!CansAvailable()) {
            current_fuel = 0;
            isEmpty = true;
            return;
        }
        ConsumeFuelCan();
    }
    current_fuel -= consumption_speed * eng::Time::fixedDeltaTime();
}

void Fuel::Refuel() {
    current_fuel = max_fuel;
    isEmpty = false;
}

void Fuel::ConsumeFuelCan() {
    if (!CansAvailable()) return;
    RemoveFuelCan(false);
    current_fuel = max_fuel;
    isEmpty = false;
    if (auto* stats = scene().findObjectOfType<StatisticsManager>()) countOne(stats->total_fuel_cans_used);
}

// With all five slots full the loop ends without a change.
void Fuel::AddFuelCan() {
    for (int i = 0; i < 5; ++i) {
        if (!canEmpty(i)) continue;
        canEmpty(i) = false;
        if (eng::GameObject* icon = canIcon(i).get()) {
            icon->setActive(true);
            PlayShowAnimation(*icon);
        }
        return;
    }
}

void Fuel::PlayShowAnimation(eng::GameObject& icon) {
    icon.transform().setLocalScale({0, 0, 0});
    eng::Tween::scale(icon, {1, 1, 1}, 1.f).ease(eng::Ease::ElasticIn);
}

void Fuel::RemoveFuelCan(bool all) {
    for (int i = 4; i >= 0; --i) {
        if (!all && canEmpty(i)) continue;
        canEmpty(i) = true;
        if (eng::GameObject* icon = canIcon(i).get()) icon->setActive(false);
        if (!all) return;
    }
}

bool Fuel::CansAvailable() const { return CanCount() > 0; }

bool Fuel::CansCanBuy(bool override_shop_limit) const {
    // Within the shop limit a can is on sale while fewer than two are held; as full slots form a
    // prefix, the first two flags are enough to tell.
    if (!override_shop_limit) return canEmpty(0) || canEmpty(1);
    for (int i = 0; i < 5; ++i)
        if (canEmpty(i)) return true;
    return false;
}

int Fuel::CanCount() const {
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (!canEmpty(i)) ++n;
    return n;
}

} // namespace game
