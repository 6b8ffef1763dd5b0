#pragma once
// The builders behind addAds, one file each: the three ad popups and the
// house ad view.
#include "platform/core/Scene.h"

namespace game {
class GameManager;
class UImanager;
class AdsManager;
class HouseAdView;
} // namespace game

namespace scenes {

// The live reward dispatcher (a later scene's copy removes itself, so it is
// looked up when a control is used, not when the scene is built).
game::AdsManager* liveAds(eng::Scene& scene);

eng::GameObject& addWatchPopup(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm, game::UImanager& ui);
eng::GameObject& addSuccessPopup(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm);
eng::GameObject& addErrorPopup(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm);
game::HouseAdView& addHouseAd(eng::Scene& scene);

} // namespace scenes
