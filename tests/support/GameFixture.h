#pragma once
// A launch of the real game, headless, in a fresh data directory: the
// registered "Menu" and "Game" scenes, the silent audio output on a frozen
// clock (a sound that was played stays "playing" until it is stopped), the
// local analytics and ad services answering at once, a quiet log. Frames are 1/60 s,
// one physics step each.
//
// Besides the full "Game" scene there is a rig: a small scene of our own with
// the persistent services, a main camera, a "GameManager", the real rocket
// template and its explosion effects, no gravity, and whatever blocks and
// platforms a test adds. Tests that need a controlled setup use it, so they
// do not depend on where the world puts its platforms.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../persistence/ScratchDirectory.h"
#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/StatisticsManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsEventLog.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "rocket/Fuel.h"
#include "rocket/Player.h"
#include "scenes/PersistentServices.h"
#include "scenes/RegisterScenes.h"
#include "scenes/RocketTemplate.h"
#include "support/Frames.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = test_frames::kFrame;

    void SetUp() override {
        eng::Log::setEcho(false);
        eng::DataDirectory::set(dir.path());
        eng::AudioDevice::close();
        eng::AudioDevice::open(false);
        eng::AudioDevice::setClock([] { return 0.0; });
        eng::AudioDevice::setMasterVolume(1.0f);
        eng::AnalyticsService::shared().reset();
        eng::LocalAnalyticsSettings quick;
        quick.latencySeconds = 0;
        eng::AnalyticsService::shared().overrideSettings(quick);
        eng::AdService::shared().reset();
        eng::AdService::shared().overrideSettings(quickAds());
        engine = std::make_unique<eng::Engine>();
        engine->random().seed(1);
        scenes::registerScenes(*engine);
    }
    void TearDown() override {
        engine.reset(); // while the scratch directory is still the data directory
        eng::AnalyticsService::shared().reset();
        eng::AdService::shared().reset();
        eng::AudioDevice::close();
        eng::AudioDevice::setClock(nullptr);
        eng::DataDirectory::reset();
        eng::Log::setEcho(true);
    }

    // The local ad service answering at once, with a one-second house ad.
    static eng::LocalAdsSettings quickAds() {
        eng::LocalAdsSettings ads;
        ads.startUpLatencySeconds = 0;
        ads.loadLatencySeconds = 0;
        ads.adSeconds = 1;
        return ads;
    }

    // --- the full "Game" scene --------------------------------------------

    // A run as the player starts playing it: the tutorial that a first launch
    // opens over the HUD is closed the way a player closes it.
    void loadGame() {
        loadGameAsOpened();
        closeTutorial();
    }
    // A run as it opens, the tutorial still up on a first launch.
    void loadGameAsOpened() {
        engine->loadSceneNow("Game");
        frames(1);
        rocketObject = scene().findWithTag("Player");
        ASSERT_TRUE(rocketObject) << "nothing tagged \"Player\" in the Game scene";
    }
    void closeTutorial() {
        if (eng::GameObject* close = scene().find("Tutorial Close Button")) tap(*close);
    }

    // --- the rig ----------------------------------------------------------

    // Builds the rig with the rocket at `rocketAt`, upright; `extra` adds to
    // the scene (and may add to the rocket) while it is being built.
    using RigExtra = std::function<void(eng::Scene&, eng::GameObject& rocket)>;
    void loadRig(eng::Vec2 rocketAt = {0, 0}, RigExtra extra = {}) {
        engine->registerScene("Rig", [rocketAt, extra](eng::Scene& s) {
            scenes::addPersistentServices(s);
            s.system<eng::PhysicsWorld>().setGravity({0, 0});
            eng::GameObject& cam = s.createObject("Main Camera");
            cam.setTag("MainCamera");
            cam.addComponent<eng::Camera>();
            s.createObject("GameManager").addComponent<game::GameManager>();
            scenes::addRocketEffects(s);
            eng::GameObject& rocket = s.instantiate(scenes::rocketTemplate(), {rocketAt, 0}, 0);
            auto* fuel = rocket.getComponent<game::Fuel>();
            eng::Ref<eng::GameObject>* icons[] = {&fuel->fuel_can_1, &fuel->fuel_can_2, &fuel->fuel_can_3,
                                                  &fuel->fuel_can_4, &fuel->fuel_can_5};
            for (int i = 0; i < 5; ++i)
                *icons[i] = &s.createObject("Fuel Can " + std::to_string(i + 1));
            if (extra) extra(s, rocket);
        });
        engine->loadSceneNow("Rig");
        frames(1);
        rocketObject = scene().findWithTag("Player");
        ASSERT_TRUE(rocketObject);
    }

    // A static box; with `field`, a platform tagged "Platform" whose child
    // "Field" sits just above it.
    static eng::GameObject& addBlock(eng::Scene& s, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                                     bool field = false) {
        eng::GameObject& o = s.createObject(name);
        o.transform().setPosition({at, 0});
        o.addComponent<eng::BoxCollider2D>().setSize(size);
        if (field) {
            o.setTag("Platform");
            s.createObject("Field", &o.transform()).transform().setLocalPosition({0, size.y * 0.5f + 0.5f, 0});
        }
        return o;
    }

    // --- running ------------------------------------------------------------

    void frames(int n) { test_frames::run(*engine, n); }
    // Whole frames for `s` seconds of game time while the time scale is 1.
    void seconds(double s) { frames(test_frames::in(s)); }
    // Runs frames until `done` holds, at most `limit` seconds; false when it never did.
    bool runUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    // --- looking things up --------------------------------------------------

    eng::Scene& scene() { return engine->scene(); }
    template <class T> T& the() {
        T* c = scene().findObjectOfType<T>();
        if (!c) throw std::runtime_error("no component of the asked type in the scene");
        return *c;
    }
    game::GameManager& gm() { return the<game::GameManager>(); }
    game::StatisticsManager& stats() { return the<game::StatisticsManager>(); }
    // The rocket stays reachable through these after it has been switched off.
    game::Player& player() { return *rocketObject->getComponent<game::Player>(); }
    game::Fuel& fuel() { return *rocketObject->getComponent<game::Fuel>(); }
    eng::Rigidbody2D& body() { return *rocketObject->getComponent<eng::Rigidbody2D>(); }
    bool rocketAlive() { return rocketObject && rocketObject->activeSelf(); }

    // Puts the rocket somewhere at a given velocity, upright unless told otherwise.
    void place(eng::Vec2 at, eng::Vec2 velocity = {}, float angle = 0) {
        rocketObject->transform().setPositionAndRotation({at, 0}, angle);
        body().setVelocity(velocity);
        body().setAngularVelocity(0);
    }

    // Drops the rocket hard onto whatever it stands on, until it explodes.
    void crashRocket() {
        ASSERT_TRUE(rocketAlive());
        place(rocketObject->transform().position().xy() + eng::Vec2{0, 0.5f}, {0, -4 * player().maxLandSpeed});
        ASSERT_TRUE(runUntil([this] { return !rocketAlive(); }, 2)) << "the rocket survived a hard drop";
    }

    // The source of a named sound of the audio manager; null when there is none.
    eng::AudioSource* soundSource(const std::string& name) {
        for (game::Sound& s : the<game::AudioManager>().sounds)
            if (s.name == name) return s.source.get();
        return nullptr;
    }
    bool soundPlaying(const std::string& name) {
        eng::AudioSource* s = soundSource(name);
        return s && s->isPlaying();
    }
    void silence(const std::string& name) {
        if (eng::AudioSource* s = soundSource(name)) s->stop();
    }

    // --- the application's notifications -----------------------------------

    // One notification by its letter in a test script: P the system pauses,
    // R resumes, L focus lost, G focus gained. False for any other letter.
    bool notifyByLetter(char letter) {
        switch (letter) {
        case 'P':
            engine->notifyPause(true);
            return true;
        case 'R':
            engine->notifyPause(false);
            return true;
        case 'L':
            engine->notifyFocus(false);
            return true;
        case 'G':
            engine->notifyFocus(true);
            return true;
        default:
            return false;
        }
    }

    // --- touches on the interface ---------------------------------------------

    // The screen point (output pixels, y down) at the middle of an interface object.
    eng::Vec2 screenCentre(eng::GameObject& object) {
        eng::Canvas* canvas = object.getComponentInParent<eng::Canvas>();
        if (!canvas) throw std::runtime_error(std::string(object.name()) + " is not on a canvas");
        if (std::optional<eng::Vec2> centre = canvas->screenCentreOf(object)) return *centre;
        throw std::runtime_error(std::string(object.name()) + " is not laid out (inactive?)");
    }
    // A quick tap (down and up within one frame) at a screen point.
    void tapAt(eng::Vec2 screen, int id = 0) {
        engine->input().injectTouchDown(id, screen);
        engine->input().injectTouchUp(id, screen);
        frames(1);
    }
    void tap(eng::GameObject& object) { tapAt(screenCentre(object)); }
    // A key pressed for one frame, then let go (the frame of the release is not run).
    void pressKey(eng::Key key) {
        engine->input().injectKey(key, true);
        frames(1);
        engine->input().injectKey(key, false);
    }

    // --- what was written to the data directory --------------------------------

    std::optional<game::GameData> saved() { return game::SaveSystem::LoadGameData(); }
    std::string savePath() const { return dir / "data.dat"; }
    // The analytics events of this launch with this name, oldest first.
    std::vector<nlohmann::json> events(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(eng::AnalyticsEventLog::path());
        for (std::string line; std::getline(in, line);) {
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("name", "") == name) out.push_back(j["parameters"]);
        }
        return out;
    }

    ScratchDirectory dir;
    std::unique_ptr<eng::Engine> engine;
    eng::Ref<eng::GameObject> rocketObject;
};

} // namespace testing_support
