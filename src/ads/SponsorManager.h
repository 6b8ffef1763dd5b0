#pragma once
// Knows the bonus platform whose bonus is being taken, uses its bonus up
// once the bonus-cubes reward has been granted (the platform stops being a
// bonus platform, the bonus button goes, the ship is removed), and pops its
// own bonus button in and out.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class Platform;
class SponsorShip;

class SponsorManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> sponsor_button; // editor-set
    eng::RoutineHandle delayBonusHideCoroutine = 0;
    eng::Ref<Platform> current_platform;
    eng::Ref<SponsorShip> current_sponsor_ship;

    void ShowBonusButton();
    void HideBonusButton();
    void FindCurrentPlatform();
    void DeleteSponsorOnCurrentPlatform();

private:
    eng::Routine DelayBonusHidding(float time);
    eng::Routine HideBonusButtonAfter(float time);
};

} // namespace game
