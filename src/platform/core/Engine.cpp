/*
 * Advances one scene frame by frame and keeps the clocks that components read. A frame limits the
 * elapsed time, runs posted work, then fixed physics steps, then one variable tick, and last a
 * scene change requested through loadScene. The change waits so long that a component can ask for
 * it from its own update without being torn down under it. The static Time functions go through
 * the current engine, so one must exist first.
 */
#include "platform/core/Engine.h"

#include <cassert>

#include "platform/core/Log.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : scene_(std::make_unique<Scene>()) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Components may look at the engine while they are torn down.
    scene_.reset();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

const char* Engine::version() { return SKYHOP_VERSION; }

void Engine::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::loadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::error("Scene not found: " + name);
        return;
    }
    pendingScene_ = name;
}

void Engine::loadSceneNow(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::error("Scene not found: " + name);
        return;
    }
    pendingScene_.clear();
    performLoad(name);
}

void Engine::performLoad(const std::string& name) {
    scene_->clearForLoad();
    activeScene_ = name;
    scene_->beginConstruction();
    // The name was checked when the load was requested; operator[] would insert an empty builder
    // for an unknown one, and calling that throws.
    scenes_[name](*scene_);
    scene_->endConstruction();
}

void Engine::frame(double realDt) {
    TimeState& t = time_;
    // Negative time counts as zero. realTime adds the clamped value too, so it falls behind the
    // wall clock after a long stall.
    double dt = realDt < 0 ? 0 : (realDt > t.maximumDeltaTime ? t.maximumDeltaTime : realDt);
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.deltaTime = static_cast<float>(dt * t.timeScale);
    t.realTime += dt;
    t.gameTime += static_cast<double>(t.deltaTime);
    ++t.frameCount;
    sceneLoadedAtFrameEnd_ = false;

    mainThread_.drain();
    scene_->runPendingStarts();

    // With a step of 0.02 s and 0.05 s gathered, two steps run and 0.01 s is carried to the next
    // frame.
    t.physicsAccumulator += static_cast<double>(t.deltaTime);
    const double step = t.fixedDeltaTime;
    int steps = 0;
    // The tolerance keeps a 1/60 s frame from missing its 1/60 s step to rounding.
    while (step > 0 && t.physicsAccumulator + 1e-7 >= step) {
        if (steps == t.maxPhysicsStepsPerFrame) {
            t.physicsAccumulator = 0; // too far behind: drop the backlog rather than spiral
            break;
        }
        // A callback in the previous step may have added components, which must start before their
        // first step.
        scene_->runPendingStarts();
        scene_->fixedTick(t.fixedDeltaTime);
        t.physicsAccumulator -= step;
        ++steps;
    }
    // The tolerance can let a step run slightly early: 0.01999995 against 0.02 leaves -0.00000005.
    if (t.physicsAccumulator < 0) t.physicsAccumulator = 0;

    scene_->runPendingStarts();
    scene_->tick(t.deltaTime);
    scene_->endOfFrame();
    input_.endFrame();

    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied before loading, so a builder that calls loadScene itself leaves a request for
        // the end of the next frame.
        name.swap(pendingScene_);
        performLoad(name);
        sceneLoadedAtFrameEnd_ = true;
    }
}

void Engine::notifyPause(bool paused) {
    scene_->forEachActiveComponent([paused](Component& c) { c.onApplicationPause(paused); });
}

void Engine::notifyFocus(bool focused) {
    scene_->forEachActiveComponent([focused](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::notifyQuit() {
    if (quitNotified_) return;
    // Set before delivery, so a component that calls notifyQuit in response does not start a
    // second round.
    quitNotified_ = true;
    quitRequested_ = true;
    scene_->forEachActiveComponent([](Component& c) { c.onApplicationQuit(); });
}

// Clocks for the routine awaiters and the static Time facade.
double gameTimeNow() { return Engine::current().time().gameTime; }
double realTimeNow() { return Engine::current().time().realTime; }

float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::current().time().fixedDeltaTime; }
double Time::time() { return Engine::current().time().gameTime; }
double Time::realtimeSinceStartup() { return Engine::current().time().realTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
// At scale 0 gameTime stands still and no physics time is gathered, while frame ticks go on with a
// zero delta.
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return Engine::current().time().frameCount; }
int Time::targetFrameRate() { return Engine::current().time().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { Engine::current().time().targetFrameRate = fps; }
bool Time::vSync() { return Engine::current().time().vSync; }
void Time::setVSync(bool on) { Engine::current().time().vSync = on; }

} // namespace eng
