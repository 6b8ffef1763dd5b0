#pragma once
// The asteroid repeller (the shop and the facade call it the magnet): bought,
// then switched on by its button, it shows a force field around the rocket
// for `duration` seconds of unpaused frames, with its hum and a countdown.
// No asteroid spawns inside the field (it is tagged "Forcefield").
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class Button;
class Text;
class AudioSource;
} // namespace eng

namespace game {

class GameManager;

class PowerUpAsteroidRepeller : public eng::Component {
public:
    bool debug = false; // editor-set: starts bought
    eng::Ref<GameManager> gamemanager;
    float duration = 0;                // editor-set, seconds
    eng::Ref<eng::GameObject> powerup; // editor-set: the force field
    eng::Ref<eng::Button> button;      // editor-set; carries a PowerUpButton
    eng::Ref<eng::Text> cooldownText;  // editor-set; cleared at creation
    eng::Ref<eng::GameObject> info;    // editor-set: the panel shown while the field is on
    eng::Ref<eng::Text> durationText;  // editor-set: whole seconds left, inside `info`
    bool isActive = false;
    bool isBought = false;
    float timer = 0;

    void Enable();
    void Activate();
    void Deactivate();
    void Disable();
    float TimeLeft() const { return duration > timer ? duration - timer : 0; }

    void awake() override;
    void update(float dt) override;

private:
    eng::AudioSource* hum() const;
    void setInteractable(bool on);
    void showInfo(bool shown);
    void showField(bool shown);

    bool humMuted_ = false; // muted while the run stands still
};

} // namespace game
