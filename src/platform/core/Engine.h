#pragma once
// The engine: one scene, its clocks, input, the shared random generator, the
// main-thread queue and the registered scenes. The app drives it with one
// frame() call per frame; tests do the same with a manual clock.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Random.h"
#include "platform/core/RealClock.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace eng {

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    // The newest engine becomes the current one (for static access from components).
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    void registerScene(const std::string& name, SceneBuilder builder);
    // Replaces the current scene at the end of the frame. An unknown name logs an error.
    void loadScene(const std::string& name);
    // Replaces the current scene at once (start-up and tests).
    void loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }

    // Runs one frame of `realDt` seconds: queued work, starts, physics steps,
    // frame ticks, routines, end-of-frame work and a pending scene load.
    void frame(double realDt);
    // Whether the last frame ended by loading a scene. Nothing of the new
    // scene has started or updated yet, so that frame is not one to show.
    bool sceneLoadedAtFrameEnd() const { return sceneLoadedAtFrameEnd_; }
    // Called by the app after drawing a frame and before showing it: a frame
    // pacer waits here, so frames are shown on its schedule whatever the work.
    void frameDrawn() { scene_->frameDrawn(); }

    // The wall clock that pacing reads; the system's unless a test sets its own.
    RealClock& realClock() { return *realClock_; }
    void setRealClock(RealClock* clock) { realClock_ = clock ? clock : &RealClock::system(); }

    // Application notifications, delivered to every active component.
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    // Delivers the quit notification once and marks the engine as quitting.
    void notifyQuit();

    // Asks the app to end after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Version text and the running platform's name ("Linux", "Android", ...).
    static const char* version();
    const std::string& platformName() const { return platformName_; }
    // Whether the program may end itself: a browser tab is closed by the player, not by the game.
    bool canQuit() const { return platformName_ != "Emscripten"; }
    void setPlatformName(std::string name) { platformName_ = std::move(name); }

private:
    void performLoad(const std::string& name);

    std::unique_ptr<Scene> scene_;
    TimeState time_;
    Input input_;
    Random random_;
    MainThreadQueue mainThread_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::string platformName_ = "Linux";
    RealClock* realClock_ = &RealClock::system();
    Engine* previous_ = nullptr;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    bool sceneLoadedAtFrameEnd_ = false;
};

} // namespace eng
