#pragma once
// Turns a closed rewarded ad into its reward (a continue of the run, or the
// bonus-cubes popup with the sponsor used up) and switches the ad popups,
// which live under the canvas named "AdsCanvas" and are addressed by name.
// Lives for the whole launch; copies from later scene loads remove themselves.
#include <nlohmann/json_fwd.hpp>

#include "flow/Info.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class GameManager;

class AdsManager : public eng::Component {
public:
    static eng::Ref<eng::GameObject> instance;
    eng::Ref<eng::GameObject> AdsCanvas;
    Info::Source source = Info::Source::Continue;
    eng::Ref<GameManager> game;

    void RewardPlayer();
    void GiveReward(Info::Source reward);
    void SetSource(Info::Source value) { source = value; }
    void SetSourceContinue() { source = Info::Source::Continue; }
    void SetSourcePowerUp() { source = Info::Source::BonusCubes; }
    void ScreenBonusCubesShowSuccess();
    void EnablePopUpError();
    void DisablePopUpError();
    void DisablePopUpSuccess() { SetActiveScreen(Info::AdScreens::Success, false); }
    void DeleteSponsorButton();
    void SetActiveScreen(Info::AdScreens screen, bool active);

    // Rewards granted in this launch, by reason.
    int continuesGranted() const { return continuesGranted_; }
    int bonusCubesGranted() const { return bonusCubesGranted_; }

    void awake() override;
    void writeReport(nlohmann::json& report) const override;

private:
    GameManager* findGame();
    eng::GameObject* findCanvas();

    int continuesGranted_ = 0;
    int bonusCubesGranted_ = 0;
};

} // namespace game
