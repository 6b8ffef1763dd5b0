#pragma once
// The rocket's tank: a gauge drained by thrust and up to five spare cans.
// The full can slots always form a prefix: slots 1..k full, k+1..5 empty.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class Slider;
}

namespace game {

class Fuel : public eng::Component {
public:
    eng::Ref<eng::Slider> slider; // editor-set
    float max_fuel = 0;           // editor-set
    float current_fuel = 0;       // editor-set; filled at the rocket's set-up
    float consumption_speed = 0;  // editor-set, fuel units per second of thrust
    bool isEmpty = false;
    eng::Ref<eng::GameObject> fuel_can_1, fuel_can_2, fuel_can_3, fuel_can_4, fuel_can_5; // editor-set
    bool fuel_can_1_empty = true, fuel_can_2_empty = true, fuel_can_3_empty = true, fuel_can_4_empty = true,
         fuel_can_5_empty = true;

    void Use();
    bool IsEmpty() const { return isEmpty; }
    void Refuel();
    void ConsumeFuelCan();
    void AddFuelCan();
    void PlayShowAnimation(eng::GameObject& icon);
    void RemoveFuelCan(bool all);
    bool CansAvailable() const;
    bool CansCanBuy(bool override_shop_limit) const;
    // Full cans, 0 … 5.
    int CanCount() const;

    void start() override;
    void fixedUpdate(float dt) override;

private:
    // Slot i (0-based) as its icon and its empty flag.
    eng::Ref<eng::GameObject>& canIcon(int i);
    bool& canEmpty(int i);
    bool canEmpty(int i) const;
};

} // namespace game
