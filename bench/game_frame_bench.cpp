// A busy frame of the "Game" scene, headless and seeded: asteroids at the
// hard cap, a planet system with all five moons, the rocket flying through it
// (its shield up, on an autopilot that hovers it beside the planet, a laser
// beam held across its hover point and the laser shooting whenever it is ready),
// every component of the run. Each repetition builds the scene afresh from
// the same seed and times 600 frames: the simulation alone (Engine::frame),
// set against the time of the game's own Box2D step inside those same frames,
// and the drawing into the null backend that headless runs use, at the game's
// default size. Allocations are counted per frame over all frames and
// separately over the frames that made or destroyed a scene object.
//
//   game_frame_bench [repetitions]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Spread.h"
#include "effects/BeamFade.h"
#include "effects/LineParticle.h"
#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "hazards/AsteroidManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/DataDirectory.h"
#include "powerups/PowerUpImmunity.h"
#include "powerups/PowerUpLaser.h"
#include "powerups/PowerUpManager.h"
#include "rocket/Player.h"
#include "scenes/PowerUpScene.h"
#include "scenes/RegisterScenes.h"
#include "scenes/WorldScene.h"
#include "world/PlanetSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.f / 60.f;
constexpr int kWarmupFrames = 900; // 15 s: the rocket climbs to its hover point, the area fills, the moons settle
constexpr int kMeasuredFrames = 600;
constexpr std::uint64_t kSeed = 7;
constexpr eng::PixelSize kDefaultSize{540, 960};

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Hovers the shielded rocket at a point that sways from side to side, by
// tilting it and switching the engine as a player would.
class Autopilot : public eng::Component {
public:
    eng::Vec2 hover;
    void start() override {
        player_ = gameObject().getComponent<game::Player>();
        body_ = gameObject().getComponent<eng::Rigidbody2D>();
    }
    void fixedUpdate(float dt) override {
        game::Player* p = player_.get();
        eng::Rigidbody2D* b = body_.get();
        if (!p || !b) return;
        time_ += dt;
        eng::Vec2 at = b->position(), v = b->velocity();
        float targetX = hover.x + 4 * std::sin(time_ * 0.4f);
        float lean = std::clamp((targetX - at.x) * 3 - v.x * 4, -25.f, 25.f);
        transform().setRotation(-lean); // leaning right turns clockwise
        p->fireActive = (hover.y - at.y) * 1.5f - v.y > 0;
        p->Refuel();
    }

private:
    eng::Ref<game::Player> player_;
    eng::Ref<eng::Rigidbody2D> body_;
    float time_ = 0;
};

class GameFrame {
public:
    GameFrame() : dataDir_(makeTempDir()) {
        eng::DataDirectory::set(dataDir_);
        engine.random().seed(kSeed);
        scenes::registerScenes(engine);
        engine.loadSceneNow("Game");
        eng::Scene& scene = engine.scene();
        engine.frame(kStep);
        // A first launch opens the tutorial, which holds the run still: closed
        // as its button closes it.
        scene.findObjectOfType<game::GameManager>()->SetTutorialDone(true);
        scene.findObjectOfType<game::UImanager>()->HideTutorial();

        // The rocket hovers well above the first platforms (a landing would
        // change the run), inside the orbits of a planet system beside it.
        eng::GameObject* rocket = scene.findWithTag("Player");
        eng::Vec2 hover = rocket->transform().position().xy() + eng::Vec2{0, 26};
        auto* shield = rocket->getComponentInChildren<game::PowerUpImmunity>();
        shield->Enable();
        shield->Activate();
        laser_ = rocket->getComponentInChildren<game::PowerUpManager>();
        laser_->laser->AddCharges(1 << 20);
        rocket->addComponent<Autopilot>().hover = hover;
        // A beam that stays (its timers never run out), laid once as the game
        // lays one when it fires: the game never moves a beam after that.
        eng::GameObject& beam = scene.instantiate(scenes::laserBeamTemplate());
        beam.getComponent<game::BeamFade>()->hold = 1e9f;
        beam.getComponent<game::Laser>()->duration = 1e9f;
        auto* line = beam.getComponent<game::LineParticle>();
        line->SetPosition(0, {hover.x, hover.y, 0});
        line->SetPosition(1, {hover.x + 6, hover.y + 4, 0});
        eng::GameObject& system = scene.instantiate(scenes::planetSystemTemplate(), {hover.x + 9, hover.y + 2, 0});
        system.getComponent<game::PlanetSystem>()->SetActiveMoons(5);

        // The moons knock asteroids out all the time: a quick refill keeps the
        // area at the hard cap.
        manager_ = scene.findObjectOfType<game::AsteroidManager>();
        manager_->spawnRate = 0.05f;
        manager_->count_asteroids_max = manager_->asteroid_limit;
        // Drawn too, so the reused meshes have grown to their steady size.
        for (int i = 0; i < kWarmupFrames; ++i) {
            frame();
            draw();
        }
        scene.system<eng::PhysicsWorld>().timeBox2dSteps(true);
    }
    ~GameFrame() {
        engine.scene().clearForLoad();
        eng::DataDirectory::reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    void frame() {
        laser_->ActivateLaser(); // a shot whenever the cooldown has passed
        engine.frame(kStep);
    }
    void draw() { engine.scene().system<eng::RenderSystem>().render(backend_); }
    const eng::NullRenderBackend::FrameStats& drawn() const { return backend_.frameStats(); }
    double box2dSeconds() { return engine.scene().system<eng::PhysicsWorld>().box2dStepSeconds(); }
    std::uint64_t churn() { return engine.scene().objectsMade() + engine.scene().objectsDestroyed(); }
    int liveAsteroids() const { return static_cast<int>(manager_->list.size()); }
    int score() { return engine.scene().findObjectOfType<game::GameManager>()->GetScore(); }

    eng::Engine engine;

private:
    static std::string makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyhop-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }
    std::string dataDir_;
    game::AsteroidManager* manager_ = nullptr;
    game::PowerUpManager* laser_ = nullptr;
    eng::NullRenderBackend backend_{kDefaultSize};
};

struct Repetition {
    double ratio = 0; // simulation time / Box2D step time, same frames
    double frameMedianUs = 0, frameP99Us = 0, stepMedianUs = 0;
    double drawnMedianUs = 0, drawnP99Us = 0;        // simulation and drawing
    double trianglesMedian = 0, drawCallsMedian = 0; // what the drawing hands the backend, load-independent
    double allocsPerFrame = 0, allocsPerChurnFrame = 0, allocsPerQuietFrame = 0;
    double churnFrames = 0;
    double allocations = 0; // in all measured frames: a fraction per frame hides a few
    int fewestAsteroids = 1 << 30, score = 0;
};

Repetition runOnce() {
    GameFrame game;
    std::vector<double> frameUs, stepUs, drawnUs, triangles, drawCalls;
    double frameTotal = 0, stepTotal = 0;
    std::uint64_t allocs = 0, churnAllocs = 0, churnFrames = 0;
    Repetition r;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        std::uint64_t allocsBefore = bench::allocations(), churnBefore = game.churn();
        double stepBefore = game.box2dSeconds();
        auto start = Clock::now();
        game.frame();
        double frame = secondsSince(start);
        game.draw();
        double drawn = secondsSince(start);
        double step = game.box2dSeconds() - stepBefore;
        std::uint64_t made = bench::allocations() - allocsBefore;
        allocs += made;
        if (game.churn() != churnBefore) {
            ++churnFrames;
            churnAllocs += made;
        }
        frameTotal += frame;
        stepTotal += step;
        frameUs.push_back(frame * 1e6);
        stepUs.push_back(step * 1e6);
        drawnUs.push_back(drawn * 1e6);
        triangles.push_back(static_cast<double>(game.drawn().triangles));
        drawCalls.push_back(game.drawn().drawCalls);
        r.fewestAsteroids = std::min(r.fewestAsteroids, game.liveAsteroids());
    }
    auto n = static_cast<double>(kMeasuredFrames);
    r.ratio = stepTotal > 0 ? frameTotal / stepTotal : 0;
    r.frameMedianUs = bench::percentile(frameUs, 0.5);
    r.frameP99Us = bench::percentile(frameUs, 0.99);
    r.stepMedianUs = bench::percentile(stepUs, 0.5);
    r.drawnMedianUs = bench::percentile(drawnUs, 0.5);
    r.drawnP99Us = bench::percentile(drawnUs, 0.99);
    r.trianglesMedian = bench::percentile(triangles, 0.5);
    r.drawCallsMedian = bench::percentile(drawCalls, 0.5);
    r.allocsPerFrame = static_cast<double>(allocs) / n;
    r.allocations = static_cast<double>(allocs);
    r.churnFrames = static_cast<double>(churnFrames);
    r.allocsPerChurnFrame = churnFrames ? static_cast<double>(churnAllocs) / static_cast<double>(churnFrames) : 0;
    r.allocsPerQuietFrame = static_cast<double>(allocs - churnAllocs) / std::max(1.0, n - r.churnFrames);
    r.score = game.score();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    setenv("ALSOFT_DRIVERS", "null", 0);
    eng::Log::setEcho(false);
    eng::AudioDevice::open(false);

    std::vector<Repetition> runs;
    for (int i = 0; i < repetitions; ++i)
        runs.push_back(runOnce());
    auto column = [&](auto field) {
        std::vector<double> v;
        for (const Repetition& r : runs)
            v.push_back(static_cast<double>(r.*field));
        return v;
    };

    std::printf("Game frame, seed %llu, %d repetitions of %d frames, drawing at %dx%d\n",
                static_cast<unsigned long long>(kSeed), repetitions, kMeasuredFrames, kDefaultSize.w, kDefaultSize.h);
    bench::printSpread("frame / its own Box2D step (same frames)", column(&Repetition::ratio), "x");
    bench::printSpread("frame, median", column(&Repetition::frameMedianUs), "us", "%.1f");
    bench::printSpread("frame, p99", column(&Repetition::frameP99Us), "us", "%.1f");
    bench::printSpread("Box2D step in the frame, median", column(&Repetition::stepMedianUs), "us", "%.1f");
    bench::printSpread("frame with drawing, median", column(&Repetition::drawnMedianUs), "us", "%.1f");
    bench::printSpread("frame with drawing, p99", column(&Repetition::drawnP99Us), "us", "%.1f");
    bench::printSpread("triangles drawn per frame, median", column(&Repetition::trianglesMedian), "", "%.0f");
    bench::printSpread("draw calls per frame, median", column(&Repetition::drawCallsMedian), "", "%.0f");
    bench::printSpread("allocations in all measured frames", column(&Repetition::allocations), "", "%.0f");
    bench::printSpread("allocations per frame, all frames", column(&Repetition::allocsPerFrame), "");
    bench::printSpread("allocations per frame that made/destroyed", column(&Repetition::allocsPerChurnFrame), "");
    bench::printSpread("allocations per frame, the other frames", column(&Repetition::allocsPerQuietFrame), "");
    bench::printSpread("frames that made/destroyed objects", column(&Repetition::churnFrames), "", "%.0f");
    bench::printSpread("fewest asteroids (the hard cap held)", column(&Repetition::fewestAsteroids), "", "%.0f");
    bench::printSpread("score (0: no landing changed the run)", column(&Repetition::score), "", "%.0f");
    eng::AudioDevice::close();
    return 0;
}
