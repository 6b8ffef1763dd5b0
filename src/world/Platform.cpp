/*
 * Runs a platform from its set-up to the landing that completes it. start() looks up the shared
 * objects, copies the settings and rolls for shop and sponsor. Until completion, update() keeps a
 * label on the canvas and an arrow in the world pointing from the rocket to the platform. Field
 * calls CheckIfRocketLanded() while the rocket is in the zone; the first still step scores the
 * landing and asks for the next platform, and later ones only refuel and show buttons.
 */
#include "world/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "hazards/SelfDestruct.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/fx/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "powerups/ShopManager.h"
#include "rocket/Player.h"
#include "rocket/PlayerLandingScore.h"
#include "world/IndicatorManager.h"
#include "world/PlanetPeriod.h"
#include "world/PlatformManager.h"

namespace game {
namespace {

constexpr float kIndicatorFadeDelay = 0.1f; // seconds the label stays after completion

// Null both when no object has the name and when it lacks the component.
template <class T> T* componentOn(const eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.find(name);
    return o ? o->getComponent<T>() : nullptr;
}

// An object with a SelfDestruct goes through it; others are destroyed by the scene after the same
// delay.
void destroyThrough(eng::GameObject& object, float delay) {
    if (auto* sd = object.getComponent<SelfDestruct>())
        sd->Destroy(delay);
    else
        object.scene().destroy(object, delay);
}

} // namespace

void Platform::start() {
    if (eng::GameObject* tagged = scene().findWithTag("Player")) rocket = tagged->getComponent<Player>();
    gamemanager = componentOn<GameManager>(scene(), "GameManager");
    platformManager = componentOn<PlatformManager>(scene(), "PlatformManager");

    animator = gameObject().getComponentInChildren<eng::Animator>();
    if (!animator) animator = gameObject().getComponentInParent<eng::Animator>();

    canvas = scene().findWithTag("UI");
    complete = false;

    // Must come before the rolls below, which use these chances.
    if (auto* gm = scene().findObjectOfType<GameManager>()) {
        chanceForShop = gm->chanceForShop;
        chanceForSponsor = gm->chanceForSponsor;
    }
    if (auto* im = componentOn<IndicatorManager>(scene(), "GameManager")) {
        indicator_offset = im->indicator_distance;
        indicator_arrow_offset = im->indicator_arrow_distance_further;
        indicator_arrow_offset_closer = im->indicator_arrow_distance_closer;
        indicator_offset_vertical = im->indicator_distance_vertical;
        indicator_margin = im->indicator_margin;
    }

    GenerateShop();
    isBonus = eng::Random::shared().value() < chanceForSponsor;
    if (isBonus) SpawnSponsor();
}

int Platform::currentScore() const { return gamemanager ? gamemanager->GetScore() : 0; }

void Platform::GenerateShop() {
    // Without a manager the period is 0, which leaves the shop to chance. With period 5, a score
    // of 3 forces one.
    int period = platformManager ? platformManager->planetSpawnOnScore : 0;
    if (IsPlanetNextButOne(currentScore(), period))
        isShop = true; // the last stop before a planet system always sells
    else
        isShop = eng::Random::shared().value() < chanceForShop;
}

// Not a plain query: each call rolls again and overwrites isBonus, which ShowPlatformButtons()
// reads.
bool Platform::IsSponsorNeeded() {
    isBonus = eng::Random::shared().value() < chanceForSponsor;
    return isBonus;
}

void Platform::SpawnSponsor() {
    if (!sponsor_spaceship_prefab) return;
    eng::Vec3 p = transform().position();
    sponsor_spaceship =
        &scene().instantiate(sponsor_spaceship_prefab, {p.x, p.y + sponsor_spaceship_distance, p.z}, 0, &transform());
}

void Platform::CheckIfRocketLanded(eng::Collider& collider) {
    // The rocket's hull colliders sit on children of its root; the Player is on the root.
    Player* player = collider.gameObject().getComponentInParent<Player>();
    // Also set to null when the collider has no Player above it; update() then looks the rocket up
    // by tag again.
    rocket = player;
    if (!player) return;
    // complete lets this through once per platform, however many hull colliders or physics steps
    // report a still rocket.
    if (player->IsStill() && !complete) {
        SetComplete();
        ShowPlatformButtons();
    }
    // Repeats on every still step, so the tank is refilled for as long as the rocket rests here.
    if (player->IsStill()) {
        RefuelRocket();
        ShowPlatformButtons();
    }
}

// Needs rocket to be set; CheckIfRocketLanded() has checked it just before.
void Platform::SetComplete() {
    complete = true;
    rocket->ActivateSuccessParticless();
    if (auto* grade = rocket->gameObject().getComponentInParent<PlayerLandingScore>()) {
        grade->SetInside(false);
        grade->CalculateScore();
        grade->ResetData();
    }
    if (animator) animator->setBool("checked", true);
    // Comes before SpawnPlatform(), so that a new platform's start() reads the raised score when
    // it decides on its shop.
    if (gamemanager) gamemanager->AddScore(1);
    DestroyIndicators();
    AudioManager::PlayIn(scene(), sound::Success);
    if (platformManager) platformManager->SpawnPlatform(transform().position());
}

void Platform::ShowPlatformButtons() {
    // Called on every still step, so the button is shown only if it isn't up yet.
    if (isBonus)
        if (auto* ui = scene().findObjectOfType<UImanager>(); ui && !ui->IsBonusButtonActive()) ui->ShowBonusButton();
    if (isShop)
        if (auto* shop = scene().findObjectOfType<ShopManager>()) shop->ShowButton();
}

void Platform::RefuelRocket() {
    if (rocket) rocket->Refuel();
}

void Platform::update(float) {
    // A crashed rocket is switched off rather than destroyed: it shows no way either.
    if (!rocket || !rocket->gameObject().activeInHierarchy()) {
        // A rocket that is only switched off keeps its reference, so no search is needed when it
        // comes back.
        if (!rocket)
            if (eng::GameObject* tagged = scene().findWithTag("Player")) rocket = tagged->getComponent<Player>();
        // Both references end up null, so the pair is created afresh once a rocket is active
        // again.
        if (indicator || indicator_arrow) ClearIndicator();
        return;
    }
    // The direction is taken in the world, not in the platform's own frame:
    // the arrow's rotation and both positions are world quantities, so a
    // turned platform would otherwise be pointed at wrongly.
    eng::Vec2 v = rocket->transform().position().xy() - transform().position().xy();
    // v runs from the platform to the rocket, so turning (-1, 0) by its angle gives the way back.
    // Rocket at (0, 0), platform at (10, 0): v is (-10, 0), a is 180 and w is (1, 0). If both
    // coincide, atan2 gives 0 and w is still a unit vector.
    float a = std::atan2(v.y, v.x) * eng::kRadToDeg;
    eng::Vec2 w = eng::Vec2{-1, 0}.rotated(a).normalized(); // from the rocket towards the platform
    float arrowDist = currentScore() == 0 ? indicator_arrow_offset : indicator_arrow_offset_closer;
    eng::Vec3 indicatorPos = indicatorPosition(w);
    eng::Vec3 arrowPos = rocket->transform().position() + eng::Vec3{w * arrowDist, 0};

    if (complete) return;
    // Without a label prefab this branch runs on every frame, and the inner check keeps it from
    // adding another arrow each time.
    if (!indicator) {
        CreateIndicator(indicatorPos);
        if (!indicator_arrow) CreateIndicatorArrow(arrowPos);
    }
    if (indicator_arrow) indicator_arrow->transform().setPosition(arrowPos);
    float d = v.length();
    UpdateIndicator(d, indicatorPos);
    UpdateIndicatorArrow(d, a);
}

eng::Vec3 Platform::indicatorPosition(eng::Vec2 w) const {
    float rx = indicator_offset;
    float ry = indicator_offset_vertical > 0 ? indicator_offset_vertical : indicator_offset;
    const eng::Canvas* ui = canvas ? canvas->getComponent<eng::Canvas>() : nullptr;
    if (ui) {
        eng::Vec2 half = ui->size() * 0.5f;
        // The outer max stops a margin wider than half the canvas from flipping the label to the
        // opposite side. A radius of 400 on a canvas 600 high with margin 60 becomes 240.
        if (indicator_margin.x > 0) rx = std::max(0.f, std::min(rx, half.x - indicator_margin.x));
        if (indicator_margin.y > 0) ry = std::max(0.f, std::min(ry, half.y - indicator_margin.y));
    }
    return {w.x * rx, w.y * ry, 0};
}

void Platform::CreateIndicator(eng::Vec3 position) {
    if (!indicator_prefab || !canvas) return;
    indicator = &scene().instantiate(indicator_prefab, position, 0, &canvas->transform());
    // The position is measured from the canvas centre, so it has to be set as a local one.
    indicator->transform().setLocalPosition(position);
    indicator->transform().setAsFirstSibling(); // behind the rest of the interface
}

void Platform::CreateIndicatorArrow(eng::Vec3 position) {
    if (!indicator_arrow_prefab) return;
    // A child of the platform, yet update() places it in world coordinates near the rocket.
    indicator_arrow = &scene().instantiate(indicator_arrow_prefab, position, 0, &transform());
    indicator_arrow->transform().setAsFirstSibling();
}

// Empty once the distance is below the offset. Distance 25.7 with offset 5 leaves 20.7, shown as
// "20" because the cast cuts the fraction; at score 0 "this way" stands on the line above.
std::string Platform::IndicatorText(float distance, int distanceOffset, int score) {
    float e = distance - static_cast<float>(distanceOffset);
    if (e < 0) return {};
    std::string text = score <= 0 ? "this way\n" : "";
    if (e >= 10) return text + std::to_string(static_cast<long long>(e));
    // One decimal, a half rounded away from zero.
    char digits[32];
    // Rounded beforehand because "%.1f" alone can print 0.25 as 0.2 rather than 0.3. A value just
    // under 10, such as 9.97, comes out as "10.0".
    std::snprintf(digits, sizeof digits, "%.1f", std::round(static_cast<double>(e) * 10.0) / 10.0);
    return text + digits;
}

void Platform::UpdateIndicator(float distance, eng::Vec3 position) {
    if (!indicator) return;
    if (auto* label = indicator->getComponentInChildren<eng::Text>(true))
        label->text = IndicatorText(distance, indicator_distance_offset, currentScore());
    indicator->transform().setLocalPosition(position);
}

void Platform::UpdateIndicatorArrow(float distance, float angle) {
    if (!indicator_arrow) return;
    if (distance - static_cast<float>(indicator_distance_offset) > 0) {
        if (!indicator_arrow->activeSelf()) indicator_arrow->setActive(true);
        // The angle runs from platform to rocket, so adding 90 suits a picture that points up when
        // unrotated: with the platform to the right, 180 becomes 270, and up turns to the right.
        indicator_arrow->transform().setRotation(angle + 90);
    } else {
        indicator_arrow->setActive(false);
    }
}

void Platform::DestroyIndicators() {
    if (indicator) destroyThrough(*indicator, kIndicatorFadeDelay);
    // Dropped at once although the object lives on for the delay, so no later update moves or
    // rewrites the fading label.
    indicator.reset();
}

// Used when the rocket is gone: no delay, and the arrow goes too.
void Platform::ClearIndicator() {
    if (indicator) destroyThrough(*indicator, 0);
    indicator.reset();
    if (indicator_arrow) destroyThrough(*indicator_arrow, 0);
    indicator_arrow.reset();
}

} // namespace game
