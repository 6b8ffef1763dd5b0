/*
 * Passes purchases and button presses on to the fuel tank and the three power-ups, and counts uses
 * in the statistics. The references are looked up once at start, and a missing one turns its grant
 * into a no-op and its purchase check into a refusal. The laser differs from the other two: its
 * shot reports a result, which decides whether the player gets a message and whether the press is
 * counted. The report reads the same references without changing anything.
 */
#include "powerups/PowerUpManager.h"

#include <nlohmann/json.hpp>

#include "flow/GameManager.h"
#include "persistence/Counters.h"
#include "persistence/StatisticsManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "powerups/PowerUpAsteroidRepeller.h"
#include "powerups/PowerUpImmunity.h"
#include "powerups/PowerUpLaser.h"
#include "rocket/Fuel.h"

namespace game {

void PowerUpManager::start() {
    laser = gameObject().getComponent<PowerUpLaser>();
    magnet = gameObject().getComponent<PowerUpAsteroidRepeller>();
    immunity = gameObject().getComponent<PowerUpImmunity>();
    findFuel();
    stats = scene().findObjectOfType<StatisticsManager>();
}

void PowerUpManager::findFuel() { fuel = gameObject().getComponentInParent<Fuel>(); }

void PowerUpManager::AddFuelCan() {
    if (fuel) fuel->AddFuelCan();
}

// Looks for the tank again when start found none, so this check can also repair the reference that
// AddFuelCan relies on.
bool PowerUpManager::CanBuyFuel() {
    if (!fuel) findFuel();
    return fuel && fuel->CansCanBuy(true);
}

void PowerUpManager::AddMagnet() {
    if (magnet) magnet->Enable();
}

void PowerUpManager::ActivateMagnet() {
    if (magnet) magnet->Activate();
    if (stats) countOne(stats->total_magnet_used);
}

bool PowerUpManager::CanBuyMagnet() const { return magnet && !magnet->isActive && !magnet->isBought; }

void PowerUpManager::AddImmunity() {
    if (immunity) immunity->Enable();
}

void PowerUpManager::ActivateImmunity() {
    if (immunity) immunity->Activate();
    if (stats) countOne(stats->total_immunity_used);
}

bool PowerUpManager::CanBuyImmunity() const { return immunity && immunity->isAvailable && !immunity->isBought; }

void PowerUpManager::AddLaser() {
    if (laser) laser->AddCharges(1);
}

// An out-of-range press both shows the message and goes into the statistics; a void one shows the
// message only.
void PowerUpManager::ActivateLaser() {
    if (!laser) return;
    const PowerUpLaser::Shot shot = laser->Fire();
    if (shot == PowerUpLaser::Shot::Void || shot == PowerUpLaser::Shot::OutOfRange) tellNothingInRange();
    // A press with no asteroid anywhere is void and not counted.
    if (shot == PowerUpLaser::Shot::Void) return;
    if (stats) countOne(stats->total_lasers_used);
}

void PowerUpManager::tellNothingInRange() {
    const double now = eng::Time::realtimeSinceStartup();
    // Suppressed presses do not move the mark: with presses at 10.0, 11.0 and 11.6 seconds, the
    // first and the third show the message.
    if (now - lastNotice_ < kNoticeGapSeconds) return;
    lastNotice_ = now;
    if (GameManager* gm = scene().findObjectOfType<GameManager>()) gm->SpawnFloatingText(kNothingInRange);
}

void PowerUpManager::writeReport(nlohmann::json& game) const {
    nlohmann::json& p = game["powerups"];
    if (fuel) p["fuelCans"] = fuel->CanCount();
    if (laser)
        p["laser"] = {{"charges", laser->charges},
                      {"ready", laser->isActive},
                      {"cooldownLeft", laser->CooldownLeft()},
                      {"range", laser->range}};
    if (immunity) {
        const char* state = "not owned";
        // Tested first, so a shield that is shutting down reads as breaking whatever IsUp says.
        if (immunity->deactivating)
            state = "breaking";
        else if (immunity->IsUp())
            state = "up";
        else if (immunity->isBought)
            state = "bought";
        p["shield"] = {{"state", state}, {"shutdownLeft", immunity->deactivating ? immunity->ShutdownLeft() : 0.f}};
    }
    // A power-up that was not found leaves its key out of the report, which differs from one
    // reported as "not owned".
    if (magnet) {
        const char* state = magnet->isActive ? "on" : magnet->isBought ? "bought" : "not owned";
        p["repeller"] = {{"state", state}, {"timeLeft", magnet->isActive ? magnet->TimeLeft() : 0.f}};
    }
}

} // namespace game
