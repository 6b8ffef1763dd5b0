// The tank: the gauge, the five can slots (always a prefix of full ones),
// burning through a can, running empty, and what can be bought.
#include "support/GameFixture.h"

#include <vector>

#include "platform/ui/Slider.h"

namespace {

using testing_support::GameFixture;

// The tests load the full "Game" scene or the rig, act on the tank through Fuel's own methods and
// fields, then compare two views of the five slots. One view reads the tank's empty flags, the
// other asks whether the can icons are active. Both list slot 1 first, so they can be held against
// each other or a literal pattern. The helpers reach the tank through the rocket object, so a
// scene must be loaded before they are called.
class FuelTank : public GameFixture {
protected:
    std::vector<eng::GameObject*> icons() {
        game::Fuel& f = fuel();
        return {f.fuel_can_1.get(), f.fuel_can_2.get(), f.fuel_can_3.get(), f.fuel_can_4.get(), f.fuel_can_5.get()};
    }
    // Which slots show a can, slot 1 first.
    std::vector<bool> shown() {
        std::vector<bool> v;
        // A slot with no icon counts as not shown, so a missing one fails the comparison instead
        // of being dereferenced.
        for (eng::GameObject* icon : icons())
            v.push_back(icon && icon->activeSelf());
        return v;
    }
    std::vector<bool> full() {
        const game::Fuel& f = fuel();
        // The tank stores "empty" flags; negating them makes true mean a full can, as in shown().
        return {!f.fuel_can_1_empty, !f.fuel_can_2_empty, !f.fuel_can_3_empty, !f.fuel_can_4_empty,
                !f.fuel_can_5_empty};
    }
    void addCans(int n) {
        for (int i = 0; i < n; ++i)
            fuel().AddFuelCan();
    }
    // What one Use() takes from the gauge: a rate per second times the length of one physics step.
    float oneBurn() { return fuel().consumption_speed * engine->time().fixedDeltaTime; }
};

TEST_F(FuelTank, ARunStartsWithAFullGaugeOnScreenAndNoCans) {
    loadGame();
    frames(1);
    const game::Fuel& f = fuel();
    EXPECT_EQ(f.current_fuel, f.max_fuel);
    EXPECT_FALSE(f.isEmpty);
    EXPECT_EQ(full(), std::vector<bool>(5, false));
    EXPECT_EQ(shown(), std::vector<bool>(5, false));
    ASSERT_TRUE(f.slider);
    EXPECT_EQ(f.slider->value(), f.max_fuel);

    // A level that is neither full nor dry, so a gauge that was only set once at the start would
    // fail.
    fuel().current_fuel = f.max_fuel * 0.37f;
    frames(1);
    EXPECT_EQ(f.slider->value(), f.max_fuel * 0.37f) << "the gauge follows the tank every step";
}

TEST_F(FuelTank, CansFillFromSlotOneAndTheHighestFullOneOpensWhenTheGaugeRunsDry) {
    loadRig();
    game::Fuel& f = fuel();
    addCans(3);
    EXPECT_EQ(full(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(shown(), full());
    // No frame has run since the cans were added, so the icons are still at the start of their
    // animation.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(icons()[i]->transform().localScale().x, 0.f) << "pops in from nothing";
    seconds(1.1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(icons()[i]->transform().localScale().x, 1.f);

    const int used = stats().total_fuel_cans_used;
    // Use() is called directly, with no frame run, so exactly one burn follows the refill.
    f.current_fuel = 0; // exactly dry
    f.Use();
    EXPECT_EQ(full(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(shown(), full());
    EXPECT_FLOAT_EQ(f.current_fuel, f.max_fuel - oneBurn()) << "refilled, then one step burnt";
    EXPECT_FALSE(f.isEmpty);
    EXPECT_EQ(stats().total_fuel_cans_used, used + 1);

    // Slot 3, opened just now, is filled again, which keeps the full slots a prefix.
    f.AddFuelCan();
    EXPECT_EQ(full(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(FuelTank, ASixthCanChangesNothing) {
    loadRig();
    addCans(5);
    seconds(1.1);
    // Checked without running a frame: a restarted animation would show as scale 0, as it does
    // right after a first add.
    addCans(1);
    EXPECT_EQ(full(), std::vector<bool>(5, true));
    for (eng::GameObject* icon : icons())
        EXPECT_EQ(icon->transform().localScale().x, 1.f) << icon->name() << ": no second show animation";
}

TEST_F(FuelTank, ADryGaugeWithoutCansEmptiesTheTankAndBurnsNothing) {
    loadRig();
    game::Fuel& f = fuel();
    f.current_fuel = -0.05f; // the last burn went a little below zero
    f.Use();
    EXPECT_EQ(f.current_fuel, 0.f);
    EXPECT_TRUE(f.isEmpty);
    // A second call must not take the gauge below zero again.
    f.Use();
    EXPECT_EQ(f.current_fuel, 0.f);
    EXPECT_EQ(stats().total_fuel_cans_used, 0);
}

TEST_F(FuelTank, ACanAddedToAnEmptyTankWaitsForTheNextRefuel) {
    loadRig();
    game::Fuel& f = fuel();
    f.current_fuel = 0;
    f.isEmpty = true;
    f.AddFuelCan();
    EXPECT_TRUE(f.isEmpty);
    for (int i = 0; i < 10; ++i) {
        player().fireActive = true; // thrust held
        frames(1);
    }
    // The rig has no gravity, so speed here could only come from thrust.
    EXPECT_EQ(body().velocity().length(), 0.f) << "no thrust while empty";
    EXPECT_EQ(full(), (std::vector<bool>{true, false, false, false, false})) << "the can is kept";

    player().Refuel();
    EXPECT_FALSE(f.isEmpty);
    EXPECT_EQ(f.current_fuel, f.max_fuel);
}

TEST_F(FuelTank, CansCanBuyLooksAtTheFirstTwoSlotsUnlessTheShopLimitIsOverridden) {
    loadRig();
    struct Case {
        int cans;
        bool overrideLimit;
        bool canBuy;
    };
    // With two cans the plain limit says no, but the override still finds slot 3 free; with five,
    // even the override has no slot left.
    const Case cases[] = {{0, false, true}, {1, false, true}, {2, false, false}, {4, false, false},
                          {2, true, true},  {4, true, true},  {5, true, false}};
    for (const Case& c : cases) {
        // Clears the previous case's cans, so each case starts from exactly its own count.
        fuel().RemoveFuelCan(true);
        addCans(c.cans);
        EXPECT_EQ(fuel().CansCanBuy(c.overrideLimit), c.canBuy) << c.cans << " cans, override " << c.overrideLimit;
        EXPECT_EQ(fuel().CansAvailable(), c.cans > 0);
    }
}

TEST_F(FuelTank, RemovingTakesTheHighestFullSlotOrAll) {
    loadRig();
    addCans(4);
    fuel().RemoveFuelCan(false);
    EXPECT_EQ(full(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(shown(), full());
    fuel().RemoveFuelCan(true);
    EXPECT_EQ(full(), std::vector<bool>(5, false));
    EXPECT_EQ(shown(), full());
    fuel().RemoveFuelCan(false); // nothing left: nothing happens
    EXPECT_EQ(full(), std::vector<bool>(5, false));
}

} // namespace
