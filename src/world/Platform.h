#pragma once
// A landing target. The first physics step in which the rocket rests in the
// platform's landing zone completes it: success effect, landing grade, one
// point, the next platform. While the rocket rests there it is refuelled.
// Until it is completed the platform shows the way to itself: a distance
// label at the screen's edge and an arrow next to the rocket.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"

namespace eng {
class Animator;
class Collider;
} // namespace eng

namespace game {

class GameManager;
class PlatformManager;
class Player;

class Platform : public eng::Component {
public:
    // Editor-set.
    eng::Template indicator_prefab;       // screen label: a Text and a SelfDestruct
    eng::Template indicator_arrow_prefab; // arrow near the rocket: a SelfDestruct; art points along +y
    eng::Template sponsor_spaceship_prefab;
    float sponsor_spaceship_distance = 0; // world units above the platform

    // Set up before the first frame tick, or by code.
    eng::Ref<eng::GameObject> canvas; // the object tagged "UI"
    eng::Ref<eng::GameObject> indicator;
    eng::Ref<eng::GameObject> indicator_arrow;
    eng::Ref<Player> rocket;
    eng::Ref<GameManager> gamemanager;
    eng::Ref<PlatformManager> platformManager;
    eng::Ref<eng::Animator> animator;
    float indicator_offset = 0;              // canvas units from the screen centre
    float indicator_offset_vertical = 0;     // the same above and below the centre (0: indicator_offset)
    eng::Vec2 indicator_margin;              // canvas units the label keeps from the screen's edges
    float indicator_arrow_offset = 0;        // world units from the rocket, before the first landing
    float indicator_arrow_offset_closer = 0; // the same after it
    bool complete = false;
    std::int32_t indicator_distance_offset = 8; // subtracted from the distance shown
    float chanceForShop = 0;
    bool isShop = false;
    float chanceForSponsor = 0;
    bool isBonus = false;
    eng::Ref<eng::GameObject> sponsor_spaceship;

    // Called by the landing zone every physics step while the rocket is in it.
    void CheckIfRocketLanded(eng::Collider& collider);
    bool IsShop() const { return isShop; }
    bool IsBonus() const { return isBonus; }
    void SetBonus(bool bonus) { isBonus = bonus; }
    bool IsSponsorNeeded();
    void SpawnSponsor();

    // The distance label's text for a rocket `distance` units away at `score`.
    static std::string IndicatorText(float distance, int distanceOffset, int score);

    void start() override;
    void update(float dt) override;

private:
    void SetComplete();
    void ShowPlatformButtons();
    void RefuelRocket();
    void GenerateShop();
    void CreateIndicator(eng::Vec3 position);
    void DestroyIndicators();
    void UpdateIndicator(float distance, eng::Vec3 position);
    void ClearIndicator();
    void CreateIndicatorArrow(eng::Vec3 position);
    void UpdateIndicatorArrow(float distance, float angle);
    int currentScore() const;
    // Where the label stands for a platform in direction `w` from the rocket.
    eng::Vec3 indicatorPosition(eng::Vec2 w) const;
};

} // namespace game
