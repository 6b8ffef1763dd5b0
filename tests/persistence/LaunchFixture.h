#pragma once
// A launch of the game's services in a fresh data directory: an engine with
// "Menu" and "Game" scenes that carry the persistent services (the "Game"
// one also a GameManager), a silent audio output on a manual clock, the local
// analytics service answering within the next frame, and a log capture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "flow/GameManager.h"
#include "persistence/ScratchDirectory.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"
#include "scenes/PersistentServices.h"
#include "support/Frames.h"

namespace testing_support {

class LaunchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setEcho(false);
        eng::DataDirectory::set(dir.path());
        eng::AudioDevice::close();
        eng::AudioDevice::open(false);
        eng::AudioDevice::setClock([this] { return audioClock; });
        eng::AudioDevice::setMasterVolume(1.0f);
        eng::AnalyticsService::shared().reset();
        eng::LocalAnalyticsSettings quick;
        quick.latencySeconds = 0;
        eng::AnalyticsService::shared().overrideSettings(quick);
        newLaunch();
    }
    void TearDown() override {
        engine.reset();
        eng::AnalyticsService::shared().reset();
        eng::AudioDevice::close();
        eng::AudioDevice::setClock(nullptr);
        eng::AudioDevice::setMasterVolume(1.0f);
        eng::DataDirectory::reset();
        eng::Log::setEcho(true);
    }

    // Ends the running launch (if any) and starts a new process-like one:
    // the survivors are gone, the master volume is back at its start value.
    void newLaunch() {
        engine.reset();
        eng::AudioDevice::setMasterVolume(1.0f);
        engine = std::make_unique<eng::Engine>();
        engine->registerScene("Menu", [](eng::Scene& s) { scenes::addPersistentServices(s); });
        engine->registerScene("Game", [](eng::Scene& s) {
            scenes::addPersistentServices(s);
            s.createObject("GameManager").addComponent<game::GameManager>();
        });
    }

    void frames(int n) { test_frames::run(*engine, n); }
    void start(const std::string& sceneName) {
        engine->loadSceneNow(sceneName);
        frames(2);
    }

    eng::Scene& scene() { return engine->scene(); }
    template <class T> T& the() {
        T* c = scene().findObjectOfType<T>();
        if (!c) throw std::runtime_error("no component of the asked type in the scene");
        return *c;
    }

    std::string savePath() const { return dir.path() + "/data.dat"; }

    ScratchDirectory dir;
    eng::LogCapture log;
    double audioClock = 0;
    std::unique_ptr<eng::Engine> engine;
};

} // namespace testing_support
