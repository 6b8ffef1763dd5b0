#pragma once
// The immunity shield: bought, then switched on by its button; while up the
// rocket survives any destroying contact. The first such contact breaks it:
// it stays up `deactivationTime` seconds more (a further hit restarts that)
// and then goes off. Until then it lasts for ever.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class Button;
}

namespace game {

class Player;

class PowerUpImmunity : public eng::Component {
public:
    bool debug = false; // editor-set: pressable from the start, not for sale until used once
    eng::Ref<Player> player;
    bool isAvailable = false;
    bool isBought = false;
    bool deactivating = false;
    float deactivationTime = 0; // editor-set, seconds
    float timer = 0;
    eng::Ref<eng::Button> button;    // editor-set; carries a PowerUpButton
    eng::Ref<eng::GameObject> image; // editor-set: the shield around the rocket

    void Enable();
    void Activate();
    // A destroying contact while the shield is up.
    void Deactivate();
    void Disable();
    bool IsBought() const { return isBought; }
    // The rocket is shielded right now.
    bool IsUp() const;
    float ShutdownLeft() const { return deactivationTime > timer ? deactivationTime - timer : 0; }

    void awake() override;
    void fixedUpdate(float dt) override;
};

} // namespace game
