// The shop in the real "Game" scene, reached as a player reaches it: a save
// with cubes, a landing on a shop platform, the shop button, the buy buttons.
#include "PowerUpFixture.h"

#include "flow/FloatingText.h"
#include "platform/ui/Image.h"
#include "rocket/Fuel.h"
#include "scenes/tuning/PowerUpTuning.h"

namespace {

using testing_support::PowerUpFixture;
namespace t = scenes::tuning;

// Opens the shop in a run started with a chosen number of cubes and buys by tapping, as a player
// does. The helpers read a product's state from its panel: whether its button accepts presses, how
// its picture is tinted and what its price label says. Buying through the buttons is set against
// direct calls to the shop, which show that the shop itself refuses a sale and does not depend on
// the button being off. Prices come from the tuning table, so the wallets follow when those
// change.
class Shop : public PowerUpFixture {
protected:
    bool greyed(const char* product) {
        eng::GameObject& p = object(product);
        // Not the plain opposite of bright(): a dead button under a full-colour picture fails
        // both, so the two signs can't drift apart unnoticed.
        return !p.getComponentInChildren<eng::Button>()->interactable && p.getComponent<eng::Image>()->color.a < 0.5f;
    }
    bool bright(const char* product) {
        eng::GameObject& p = object(product);
        return p.getComponentInChildren<eng::Button>()->interactable &&
               p.getComponent<eng::Image>()->color == eng::Color{1, 1, 1, 1};
    }
    std::string priceOf(const char* product) {
        std::vector<eng::Text*> labels;
        // Labels are searched through the whole panel and picked by object name; a panel without
        // one gives an empty text, which fails the price check.
        object(product).getComponentsInChildren(labels);
        for (eng::Text* l : labels)
            if (l->gameObject().name() == "Price") return l->text;
        return "";
    }
    void buy(const char* product) {
        // Relies on the buy button being named after its product, as in "Fuel Buy". The extra
        // frame lets the panels settle before they are read.
        tap(object(std::string(product) + " Buy"));
        frames(1);
    }
};

TEST_F(Shop, PricesShowOnEachProductAndWhatCannotBeAffordedIsGreyed) {
    // With exactly the laser's price in the wallet, the laser itself must be affordable and
    // anything dearer must not.
    startGame(t::powerups.shop.laserPrice);
    openShop();
    EXPECT_EQ(text("Shop Balance"), std::to_string(t::powerups.shop.laserPrice));
    struct Case {
        const char* product;
        int price;
    };
    for (Case c : {Case{"Fuel", t::powerups.shop.fuelPrice}, Case{"Magnet", t::powerups.shop.magnetPrice},
                   Case{"Shield", t::powerups.shop.immunityPrice}, Case{"Lasers", t::powerups.shop.laserPrice}}) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(priceOf(c.product), "x" + std::to_string(c.price));
        // The expected look is worked out from the prices, so the test still holds when the tuning
        // changes their order.
        if (c.price <= t::powerups.shop.laserPrice)
            EXPECT_TRUE(bright(c.product));
        else
            EXPECT_TRUE(greyed(c.product));
    }
    EXPECT_EQ(engine->time().timeScale, 0) << "the run goes on behind the open shop";
    gm().onApplicationFocus(true); // resumes the game, but not behind the open shop
    frames(1);
    EXPECT_EQ(engine->time().timeScale, 0);
    tap(object("Shop Close Button"));
    EXPECT_FALSE(shop().shop->activeSelf());
    EXPECT_EQ(engine->time().timeScale, 1);
}

TEST_F(Shop, BuyingEachProductTakesTheCubesPlaysBuyGrantsItAndIsSaved) {
    const auto& prices = t::powerups.shop;
    // The sum of the four prices plus one, so a single cube must be left over and a double charge
    // would show.
    const int wallet = prices.fuelPrice + prices.magnetPrice + prices.immunityPrice + prices.laserPrice + 1;
    startGame(wallet);
    const int cansBefore = fuel().CanCount();
    openShop();

    buy("Fuel");
    EXPECT_TRUE(soundPlaying("Buy"));
    EXPECT_EQ(fuel().CanCount(), cansBefore + 1);
    // Cleared after the first purchase, so the check after the lasers needs a sound from a later
    // one.
    silence("Buy");
    buy("Magnet");
    EXPECT_TRUE(repeller().isBought);
    // Owning the repeller is enough to grey it, apart from what is left in the wallet.
    EXPECT_TRUE(greyed("Magnet")) << "the repeller is for sale twice";
    buy("Shield");
    EXPECT_TRUE(shield().isBought);
    EXPECT_TRUE(greyed("Shield"));
    buy("Lasers");
    EXPECT_EQ(laser().charges, 1);
    EXPECT_TRUE(soundPlaying("Buy"));

    EXPECT_EQ(gm().GetCubeCount(), 1);
    EXPECT_EQ(text("CubeCount"), "1");
    EXPECT_EQ(stats().total_cubes, 0) << "spending counted as collecting";
    EXPECT_TRUE(greyed("Lasers"));

    // A greyed product does nothing when pressed: no sound, no cubes.
    silence("Buy");
    // Goes round the button and asks the shop directly; with one cube left it must refuse on its
    // own.
    shop().Buy("laser");
    EXPECT_FALSE(soundPlaying("Buy"));
    EXPECT_EQ(laser().charges, 1);

    tap(object("Shop Close Button"));
    gm().PauseGameSwitch(); // the next save moment
    // An ASSERT, because the next line dereferences the saved data.
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->cubes, 1);
}

TEST_F(Shop, CubesExactlyAtThePriceBuyAndLeaveNothingBuyable) {
    startGame(t::powerups.shop.laserPrice);
    openShop();
    buy("Lasers");
    EXPECT_EQ(laser().charges, 1);
    // The price comparison includes equality: a wallet that just matches buys and drops to 0.
    EXPECT_EQ(gm().GetCubeCount(), 0);
    for (const char* p : {"Fuel", "Magnet", "Shield", "Lasers"})
        EXPECT_TRUE(greyed(p)) << p;
}

TEST_F(Shop, TheLastEmptyCanSlotGreysFuelAndOpeningACanMakesItBuyableAgain) {
    startGame(100);
    // Four cans and the one bought below fill all five slots. The wallet of 100 is there so that
    // the missing slot, not the price, is what greys the fuel.
    for (int i = 0; i < 4; ++i)
        fuel().AddFuelCan();
    openShop();
    EXPECT_TRUE(bright("Fuel"));
    buy("Fuel");
    EXPECT_EQ(fuel().CanCount(), 5);
    EXPECT_TRUE(greyed("Fuel"));
    const int cubes = gm().GetCubeCount();
    // A refused purchase must leave the cubes alone, so the slot has to be checked before anything
    // is paid.
    shop().Buy("fuel");
    EXPECT_EQ(gm().GetCubeCount(), cubes) << "paid for a can that had no slot";

    fuel().ConsumeFuelCan();
    // The can is opened behind the open shop, so the panels are asked to update before they are
    // read again.
    shop().RefreshShop();
    EXPECT_TRUE(bright("Fuel"));
}

TEST_F(Shop, LasersSellAsLongAsCubesLastOneChargeEach) {
    // Three prices buy three charges one at a time; unlike the shield, an owned laser does not
    // block the next sale.
    startGame(t::powerups.shop.laserPrice * 3);
    openShop();
    for (int i = 1; i <= 3; ++i) {
        buy("Lasers");
        EXPECT_EQ(laser().charges, i);
    }
    EXPECT_TRUE(greyed("Lasers"));
}

TEST_F(Shop, FreeFuelNeedsNoCubesAndPlaysNoBuySound) {
    startGame(0);
    shop().GivePowerUp("Fuel");
    EXPECT_EQ(fuel().CanCount(), 1);
    EXPECT_FALSE(soundPlaying("Buy"));
    // One can and six more would make seven, but the count stops at the five slots.
    for (int i = 0; i < 6; ++i)
        shop().GivePowerUp("Fuel");
    EXPECT_EQ(fuel().CanCount(), 5);
}

TEST_F(Shop, ThePlanetLegGivesAFreeCanWithItsMessage) {
    startGame(0);
    game::PlatformManager& generator = the<game::PlatformManager>();
    gm().setScore(generator.planetSpawnOnScore - 1); // the next spawn places a planet system
    // Asks for the platform directly instead of flying there, so the can and its message come from
    // this one spawn.
    generator.SpawnPlatform(rocketObject->transform().position());
    frames(1);
    EXPECT_EQ(fuel().CanCount(), 1);
    std::vector<game::FloatingText*> messages;
    scene().findObjectsOfType(messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->message, "Free fuel");
}

TEST_F(Shop, UnknownNamesAreWarnedAboutAndChangeNothing) {
    startGame(50);
    eng::LogCapture log;
    // Names are matched with their case: "Laser" is unknown here although "laser" is what the shop
    // sells.
    shop().Buy("Laser");
    EXPECT_TRUE(log.contains("Buying wrong name power up."));
    shop().GivePowerUp("Fuel can");
    EXPECT_TRUE(log.contains("Giving wrong name power up."));
    EXPECT_EQ(gm().GetCubeCount(), 50);
    EXPECT_EQ(laser().charges, 0);

    // A sub-panel under another name is never buyable, silently.
    log.clear();
    // The panel's object name decides whether it is for sale, so renaming the object takes the
    // laser off the shelf even with the right key and enough cubes.
    shop().shop_laser->setName("Laser");
    openShop();
    EXPECT_TRUE(greyed("Laser"));
    shop().Buy("laser");
    EXPECT_EQ(laser().charges, 0);
    EXPECT_FALSE(log.contains("wrong name"));
}

TEST_F(Shop, WithoutThePowerUpsNothingIsForSale) {
    startGame(50);
    // Drops the shop's reference to the power-ups: opening must still work and report it, and a
    // purchase must not take cubes for something it can't grant.
    shop().powerups.reset();
    eng::LogCapture log;
    shop().ShowShop(true);
    EXPECT_TRUE(log.contains("powerups is null"));
    EXPECT_TRUE(greyed("Fuel"));
    shop().Buy("fuel");
    EXPECT_EQ(gm().GetCubeCount(), 50);
}

} // namespace
