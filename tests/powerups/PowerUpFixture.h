#pragma once
// The real "Game" scene started from a save with cubes (the way a player
// arrives with money), and the shop, the power-ups and the HUD popups
// reached as a player reaches them: landing on a shop platform, tapping the
// shop button, the buy buttons and the power-up buttons.
#include "support/GameFixture.h"

#include <string>

#include "flow/UImanager.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "powerups/PowerUpAsteroidRepeller.h"
#include "powerups/PowerUpImmunity.h"
#include "powerups/PowerUpLaser.h"
#include "powerups/PowerUpManager.h"
#include "powerups/ShopManager.h"
#include "scenes/HazardScene.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace testing_support {

class PowerUpFixture : public GameFixture {
protected:
    // A returning player (tutorial seen) with `cubes` to spend.
    void startGame(int cubes, bool tutorialDone = true) {
        game::GameData data;
        data.cubes = cubes;
        data.tutorial_done = tutorialDone;
        ASSERT_TRUE(game::SaveSystem::SaveData(data));
        loadGame();
    }

    game::ShopManager& shop() { return the<game::ShopManager>(); }
    game::UImanager& ui() { return the<game::UImanager>(); }
    game::PowerUpManager& facade() { return *rocketObject->getComponentInChildren<game::PowerUpManager>(true); }
    game::PowerUpLaser& laser() { return *rocketObject->getComponentInChildren<game::PowerUpLaser>(true); }
    game::PowerUpImmunity& shield() { return *rocketObject->getComponentInChildren<game::PowerUpImmunity>(true); }
    game::PowerUpAsteroidRepeller& repeller() {
        return *rocketObject->getComponentInChildren<game::PowerUpAsteroidRepeller>(true);
    }
    game::AsteroidManager& asteroids() { return the<game::AsteroidManager>(); }
    eng::GameObject& object(const std::string& name) {
        eng::GameObject* o = scene().find(name);
        if (!o) throw std::runtime_error("no active object named " + name);
        return *o;
    }
    eng::Button& button(const std::string& name) { return *object(name).getComponent<eng::Button>(); }
    std::string text(const std::string& name) { return object(name).getComponent<eng::Text>()->text; }

    // Makes the next platform a shop and sets the rocket down on it, resting.
    game::Platform& restOnShopPlatform() {
        game::PlatformManager& generator = the<game::PlatformManager>();
        game::Platform* platform = game::platformOfRoot(*generator.platforms.front());
        platform->isShop = true;
        generator.RespawnRocketOnNextPlatform();
        EXPECT_TRUE(runUntil([platform] { return platform->complete; }, 5)) << "the rocket never came to rest";
        return *platform;
    }
    // Lands on a shop platform and waits for the shop button to slide in.
    void reachShopButton() {
        restOnShopPlatform();
        seconds(1.2);
    }
    bool shopButtonShown() { return near(object("Shop Button"), object("Shop button show location")); }
    bool shopButtonHidden() { return near(object("Shop Button"), object("Shop button hide location")); }
    static bool near(eng::GameObject& a, eng::GameObject& b) {
        return (a.transform().position() - b.transform().position()).length() < 2;
    }
    void openShop() {
        reachShopButton();
        tap(object("Shop Button"));
        ASSERT_TRUE(shop().shop->activeSelf()) << "the shop button did not open the shop";
    }

    // An asteroid of the smallest size, still, at a point; added to the manager's list.
    eng::GameObject& asteroidAt(eng::Vec2 at) {
        eng::GameObject& a =
            scene().instantiate(scenes::asteroidTemplate(3), {at, 0}, 0, &object("AsteroidGroup").transform());
        asteroids().list.emplace_back(&a);
        return a;
    }
    // Stops the manager's own spawning, and clears what it spawned.
    void quietSky() {
        asteroids().disabled = true;
        for (auto& a : asteroids().list)
            if (a) scene().destroy(*a);
        asteroids().list.clear();
        frames(1);
    }
};

} // namespace testing_support
