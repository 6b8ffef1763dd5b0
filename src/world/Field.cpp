/*
 * Turns the trigger events of the rocket's hull colliders into one arrival and one departure.
 * Enter and exit keep inside_ up to date, and the grader hears only when the list stops or starts
 * being empty. Each stay event goes on to the platform, which decides about landing.
 */
#include "world/Field.h"

#include <algorithm>
#include <string>

#include "flow/UImanager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "rocket/PlayerLandingScore.h"
#include "world/Platform.h"

namespace game {
namespace {

PlayerLandingScore* graderOf(const eng::Collider& c) {
    return c.gameObject().getComponentInParent<PlayerLandingScore>();
}

} // namespace

void Field::start() {
    eng::Transform* parent = transform().parent();
    if (!parent) return;
    platform = parent->gameObject().getComponent<Platform>();
    if (!platform && parent->parent()) platform = parent->parent()->gameObject().getComponent<Platform>();
}

bool Field::isInside(const eng::Collider& c) const {
    return std::any_of(inside_.begin(), inside_.end(),
                       [&c](const eng::Ref<eng::Collider>& r) { return r.get() == &c; });
}

void Field::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().nameContains("Rocket")) return;
    // A collider switched off inside the zone (a crash) never left it.
    std::erase_if(inside_, [](const eng::Ref<eng::Collider>& r) { return !r || !r->isActiveAndEnabled(); });
    // Taken after the purge and before the add. With hulls A and B, A entering reports the arrival
    // and B only joins the list; A leaving keeps B listed, and B leaving reports the departure.
    bool wasEmpty = inside_.empty();
    if (!isInside(other)) inside_.emplace_back(&other);
    if (wasEmpty)
        if (PlayerLandingScore* grader = graderOf(other)) grader->SetInside(true);
}

void Field::onTriggerStay(eng::Collider& other) {
    if (!other.gameObject().nameContains("Rocket")) return;
    if (platform) platform->CheckIfRocketLanded(other);
}

void Field::onTriggerExit(eng::Collider& other) {
    if (!other.gameObject().nameContains("Rocket")) return;
    std::erase_if(inside_, [&other](const eng::Ref<eng::Collider>& r) {
        return !r || r.get() == &other || !r->isActiveAndEnabled();
    });
    // Buttons stay up until the last hull is out, so a rocket rocking on the pad doesn't lose
    // them.
    if (!inside_.empty()) return;
    if (PlayerLandingScore* grader = graderOf(other)) grader->SetInside(false);
    // Covers a platform that start() did not find one or two levels up.
    Platform* owner = platform ? platform.get() : gameObject().getComponentInParent<Platform>();
    if (!owner) return;
    auto* ui = scene().findObjectOfType<UImanager>();
    if (!ui) return;
    if (owner->IsBonus()) ui->HideBonusButton();
    if (owner->IsShop()) ui->HideShopButton();
}

} // namespace game
