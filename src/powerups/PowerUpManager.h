#pragma once
// The one entry point through which the shop grants power-ups and the
// power-up buttons use them; each use counts in the lifetime statistics.
// It sits below the rocket with the three power-ups; the rocket's Fuel is on
// its object or an ancestor.
#include "platform/core/Component.h"

namespace game {

class PowerUpLaser;
class PowerUpAsteroidRepeller;
class PowerUpImmunity;
class Fuel;
class StatisticsManager;

class PowerUpManager : public eng::Component {
public:
    eng::Ref<PowerUpLaser> laser;
    eng::Ref<PowerUpAsteroidRepeller> magnet;
    eng::Ref<Fuel> fuel;
    eng::Ref<PowerUpImmunity> immunity;
    eng::Ref<StatisticsManager> stats;

    void AddFuelCan();
    bool CanBuyFuel();
    void AddMagnet();
    void ActivateMagnet();
    bool CanBuyMagnet() const;
    void AddImmunity();
    void ActivateImmunity();
    bool CanBuyImmunity() const;
    void AddLaser();
    void ActivateLaser();
    bool CanBuyLaser() const { return true; }

    // Told when a laser press finds no rock near enough: the button otherwise seems dead.
    static constexpr const char* kNothingInRange = "No rock in range";
    static constexpr double kNoticeGapSeconds = 1.5; // presses in a row tell it once

    void start() override;
    void writeReport(nlohmann::json& game) const override;

private:
    void findFuel();
    void tellNothingInRange();
    double lastNotice_ = -1e9; // real time of the last "nothing in range" message
};

} // namespace game
