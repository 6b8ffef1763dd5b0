// The low-fuel warning on the HUD of the real "Game" scene: the last tank
// below a fifth pulses the gauge and beeps once; a spare can or a refill
// stands it down, and the next low tank warns again.
#include "support/GameFixture.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rocket/FuelWarning.h"
#include "scenes/tuning/RocketTuning.h"

namespace {

using testing_support::GameFixture;

class FuelWarningTest : public GameFixture {
protected:
    game::FuelWarning& warning() { return the<game::FuelWarning>(); }
    std::string cansLabel() { return scene().find("Fuel Cans Left")->getComponent<eng::Text>()->text; }
    eng::Color fill() { return scene().find("Fuel Slider")->getComponent<eng::Slider>()->fillColor; }
    float level() { return scenes::tuning::rocket.fuelWarningFraction * fuel().max_fuel; }
    // Thrust until the gauge is below `fuelLeft`, counting the warning beeps.
    int burnTo(float fuelLeft) {
        int beeps = 0;
        engine->input().injectKey(eng::Key::Space, true);
        for (int i = 0; i < 60 * 20 && fuel().current_fuel >= fuelLeft && !fuel().isEmpty; ++i) {
            frames(1);
            if (soundPlaying("FuelLow")) {
                ++beeps;
                silence("FuelLow");
            }
        }
        engine->input().injectKey(eng::Key::Space, false);
        frames(1);
        if (soundPlaying("FuelLow")) {
            ++beeps;
            silence("FuelLow");
        }
        return beeps;
    }
};

TEST_F(FuelWarningTest, TheLastTankBeepsOnceBelowAFifthAndPulsesUntilRefilled) {
    loadGame();
    frames(5);
    EXPECT_EQ(cansLabel(), "x0");
    fuel().current_fuel = level() + 2;
    EXPECT_EQ(burnTo(level() + 0.5f), 0) << "above the level: quiet";
    EXPECT_FALSE(warning().IsLow());
    EXPECT_EQ(burnTo(level() - 0.5f), 1) << "crossing it: one beep";
    EXPECT_TRUE(warning().IsLow());

    // The fill swells between two shades while low.
    eng::Color first = fill();
    bool changed = false;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        changed = changed || !(fill() == first);
    }
    EXPECT_TRUE(changed) << "the gauge pulses";
    EXPECT_EQ(burnTo(-1), 0) << "never twice for one tank, down to dry";

    player().Refuel();
    frames(2);
    EXPECT_FALSE(warning().IsLow());
    EXPECT_EQ(fill(), warning().normal) << "a refilled gauge stops pulsing";
    EXPECT_EQ(burnTo(level() - 0.5f), 1) << "the next tank warns again";
}

TEST_F(FuelWarningTest, ASpareCanMeansNoWarningAndIsCountedBesideTheGauge) {
    loadGame();
    frames(5);
    fuel().AddFuelCan();
    fuel().AddFuelCan();
    frames(1);
    EXPECT_EQ(cansLabel(), "x2");
    fuel().current_fuel = level() + 1;
    EXPECT_EQ(burnTo(level() - 5), 0) << "a can in reserve: the gauge refills from it";
    EXPECT_FALSE(warning().IsLow());
    fuel().RemoveFuelCan(false);
    fuel().RemoveFuelCan(false);
    frames(1);
    EXPECT_EQ(cansLabel(), "x0");
    EXPECT_TRUE(warning().IsLow());
    EXPECT_TRUE(soundPlaying("FuelLow")) << "the last can gone below the level warns";
}

} // namespace
