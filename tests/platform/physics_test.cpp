// The physics contract: bodies follow gravity and code, compound bodies name
// their child colliders, triggers report enter / stay / leave every step,
// callbacks may tear the scene apart, and point tests see the current pose.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Frames.h"

using namespace eng;

namespace {

// Builds a log entry such as "enter Mover@17". The frame is read at the moment of the call, so
// entries must be made inside the callback. Tests that build a new Engine expect its first frame
// to be 1 again.
std::string at(const char* what, const GameObject& other) {
    return std::string(what) + " " + std::string(other.name()) + "@" + std::to_string(Time::frameCount());
}

// A copy of one contact, kept after the callback returns. Names are stored as strings since a
// callback may destroy the object; the body pointers are for comparing, and otherBody is null when
// the other side has no Rigidbody2D.
struct ContactSeen {
    std::string own, other;
    Rigidbody2D* body;
    Rigidbody2D* otherBody;
    Vec2 point, normal, relativeVelocity;
};

// Records every physics event its object hears, with the frame (one step per frame here).
struct Listener : Component {
    std::vector<std::string> log;
    std::vector<ContactSeen> contacts;
    std::function<void(const Collision&)> onContact;
    std::function<void(Collider&)> onEnter;
    void onTriggerEnter(Collider& other) override {
        log.push_back(at("enter", other.gameObject()));
        // The entry is written before the hook runs, so it is there even if the hook deactivates
        // or destroys one of the two objects.
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { log.push_back(at("stay", other.gameObject())); }
    void onTriggerExit(Collider& other) override { log.push_back(at("leave", other.gameObject())); }
    void onContactBegin(const Collision& c) override {
        log.push_back(at("contact", *c.otherObject));
        contacts.push_back({std::string(c.gameObject->name()), std::string(c.otherObject->name()), c.rigidbody,
                            c.otherRigidbody, c.point, c.normal, c.relativeVelocity});
        if (onContact) onContact(c);
    }
};

// Runs code in the fixed step or the frame tick.
struct Script : Component {
    std::function<void(Script&)> fixed, frame;
    void fixedUpdate(float) override {
        if (fixed) fixed(*this);
    }
    void update(float) override {
        if (frame) frame(*this);
    }
};

// ball() and box() work on the object they are given and not on the fixture's engine, so tests
// with an Engine of their own can use them too; object() and frames() are tied to the fixture's
// engine.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene() { return engine.scene(); }
    PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }
    void frames(int n) { test_frames::run(engine, n); }
    // The position is set after parenting and in world space: a wedge given {20, 0} under a pivot
    // at {20, 0} sits on the pivot, whatever the pivot's turn and scale.
    GameObject& object(const char* name, Vec2 at, Transform* parent = nullptr) {
        GameObject& o = scene().createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }
    Rigidbody2D& ball(GameObject& o, float radius = 0.5f) {
        o.addComponent<CircleCollider2D>().setRadius(radius);
        return o.addComponent<Rigidbody2D>();
    }
    BoxCollider2D& box(GameObject& o, Vec2 size, bool trigger = false) {
        auto& b = o.addComponent<BoxCollider2D>();
        b.setSize(size);
        b.setTrigger(trigger);
        return b;
    }
};

TEST_F(PhysicsTest, DynamicBodyFallsAndTimeScaleZeroFreezesIt) {
    GameObject& o = object("Ball", {0, 10});
    Rigidbody2D& rb = ball(o);
    frames(60);
    // Box2D integrates velocity first: after n steps y = y0 - g dt^2 n(n+1)/2.
    const float dt = 1.f / 60.f;
    // With 60 steps the sum gives a fall of 9.81 / 3600 * 1830 = 4.987, against 4.905 for the
    // exact curve g t^2 / 2. The tolerance of 1e-3 tells the two apart, so this also pins the step
    // size and count.
    EXPECT_NEAR(o.transform().position().y, 10 - 9.81f * dt * dt * 60 * 61 / 2, 1e-3);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3);
    EXPECT_FLOAT_EQ(rb.position().y, o.transform().position().y);

    Vec3 frozen = o.transform().position();
    // A zero scale must halt the stepping without touching the velocity: the speed is still -9.81
    // while frozen, and one frame after the restart the ball is lower again.
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(o.transform().position(), frozen);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3);
    Time::setTimeScale(1);
    frames(1);
    EXPECT_LT(o.transform().position().y, frozen.y);
}

TEST_F(PhysicsTest, TriggerReportsEnterThenStayEveryStepThenLeave) {
    world().setGravity({0, 0});
    GameObject& zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    auto& zoneEars = zone.addComponent<Listener>();
    // Positions run -3.05, -2.95 and so on, so near the edge the centre is at -1.55 or -1.45, well
    // clear of the 1.51 limit where rounding could decide. The first touch is at -1.45, sampled in
    // frame 17, and the first miss after it at 1.55 in frame 47.
    GameObject& mover = object("Mover", {-3.05f, 0});
    ball(mover).setVelocity({6, 0}); // 0.1 units per step
    auto& moverEars = mover.addComponent<Listener>();
    std::vector<std::pair<std::uint64_t, float>> startX;
    // Samples x in the fixed step, before physics moves the body, because that is the pose the
    // overlap test uses.
    mover.addComponent<Script>().fixed = [&](Script& s) {
        startX.push_back({Time::frameCount(), s.transform().position().x});
    };
    frames(70);

    // Box2D tests overlap on the poses at the start of each step; the circle
    // touches the box (0.01 skin) while its centre is within 1.51 of x = 0.
    std::vector<std::string> expectZone, expectMover;
    bool was = false;
    // Replays the samples as a small state machine over "was" and "now": touching now gives enter
    // or stay, no longer touching gives leave once, and apart on both steps gives nothing.
    for (auto [frame, x] : startX) {
        bool now = std::fabs(x) < 1.51f;
        const char* what = now ? (was ? "stay" : "enter") : (was ? "leave" : nullptr);
        if (what) {
            std::string tail = "@" + std::to_string(frame);
            expectZone.push_back(std::string(what) + " Mover" + tail);
            expectMover.push_back(std::string(what) + " Zone" + tail);
        }
        was = now;
    }
    // Guards against two empty lists agreeing; the run should give 31 entries, one enter, 29 stays
    // and one leave.
    ASSERT_GT(expectZone.size(), 20u);
    EXPECT_EQ(zoneEars.log, expectZone);
    EXPECT_EQ(moverEars.log, expectMover);
}

TEST_F(PhysicsTest, ManyCollidersCrossingAZoneEachEnterStayAndLeaveOnce) {
    // Far more pairs than the pair index starts with, entering and leaving in
    // a staggered order, so that it grows and is rebuilt while pairs remain.
    world().setGravity({0, 0});
    GameObject& zone = object("Zone", {0, 0});
    box(zone, {20, 2}, true);
    auto& zoneEars = zone.addComponent<Listener>();
    constexpr int kMovers = 150;
    std::vector<Listener*> ears;
    for (int i = 0; i < kMovers; ++i) {
        // Columns are 0.45 apart, wider than the 0.4 diameter, and the movers fly in parallel, so
        // they do not touch one another and no contact entries mix in. They start between y = -1.5
        // and -5.1, below the touching line at about -1.2, and 120 frames at 6 units a second
        // carry them 12 units, past the far edge. The i % 7 term staggers the crossings.
        const Vec2 at{-9 + static_cast<float>(i % 40) * 0.45f, -1.5f - static_cast<float>(i / 40) - (i % 7) * 0.1f};
        GameObject& mover = object("Mover", at);
        ball(mover, 0.2f).setVelocity({0, 6});
        ears.push_back(&mover.addComponent<Listener>());
    }
    frames(120);

    auto frameOf = [](const std::string& entry) { return std::stoul(entry.substr(entry.find('@') + 1)); };
    for (int i = 0; i < kMovers; ++i) {
        SCOPED_TRACE("mover " + std::to_string(i));
        const std::vector<std::string>& log = ears[static_cast<size_t>(i)]->log;
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log.front().rfind("enter Zone@", 0), 0u);
        EXPECT_EQ(log.back().rfind("leave Zone@", 0), 0u);
        for (size_t k = 1; k + 1 < log.size(); ++k)
            EXPECT_EQ(log[k].rfind("stay Zone@", 0), 0u) << log[k];
        for (size_t k = 1; k < log.size(); ++k)
            EXPECT_EQ(frameOf(log[k]), frameOf(log[k - 1]) + 1) << "one report a step, none missed";
    }
    auto count = [&](const char* what) {
        return std::count_if(zoneEars.log.begin(), zoneEars.log.end(),
                             [&](const std::string& e) { return e.rfind(what, 0) == 0; });
    };
    EXPECT_EQ(count("enter "), kMovers);
    EXPECT_EQ(count("leave "), kMovers);
}

TEST_F(PhysicsTest, CompoundBodyContactNamesTheChildCollider) {
    // The same rocket built three ways: collider before body, body before
    // colliders, and a body added after its colliders were already live.
    enum class Build { ColliderFirst, BodyFirst, BodyAddedLater };
    for (Build build : {Build::ColliderFirst, Build::BodyFirst, Build::BodyAddedLater}) {
        SCOPED_TRACE(static_cast<int>(build));
        // A new engine per build keeps the body count and the contact lists of one build out of
        // the next. The fixture's engine is idle here.
        Engine fresh;
        Scene& s = fresh.scene();
        GameObject& platform = s.createObject("Platform");
        platform.addComponent<BoxCollider2D>().setSize({4, 1});
        auto& platformEars = platform.addComponent<Listener>();

        bool late = build == Build::BodyAddedLater;
        // Construction is bracketed so that the parts go live together once the rocket is whole.
        // The late build leaves the bracket out, so its colliders are live before the body comes.
        if (!late) s.beginConstruction();
        GameObject& rocket = s.createObject("Rocket");
        rocket.transform().setPosition({0, 2});
        Rigidbody2D* rb = build == Build::BodyFirst ? &rocket.addComponent<Rigidbody2D>() : nullptr;
        auto& hull = rocket.addComponent<CircleCollider2D>();
        auto& rocketEars = rocket.addComponent<Listener>();
        GameObject& bottom = s.createObject("Bottom", &rocket.transform());
        bottom.transform().setLocalPosition({0, -0.6f});
        auto& feet = bottom.addComponent<BoxCollider2D>();
        feet.setSize({0.8f, 0.2f});
        auto& feetEars = bottom.addComponent<Listener>();
        if (!rb) rb = &rocket.addComponent<Rigidbody2D>();
        if (!late) s.endConstruction();

        test_frames::run(fresh, 90);

        EXPECT_EQ(hull.attachedBody(), rb);
        EXPECT_EQ(feet.attachedBody(), rb);
        EXPECT_EQ(s.system<PhysicsWorld>().bodyCount(), 2) << "one body for the rocket, one for the platform";
        EXPECT_NEAR(bottom.transform().position().y, rocket.transform().position().y - 0.6f, 1e-4);
        // The feet are 0.2 high at 0.6 below the centre, so they reach down 0.7. On a platform top
        // at 0.5 the centre rests at 1.2.
        EXPECT_NEAR(rocket.transform().position().y, 0.5f + 0.7f, 0.05f) << "resting on its feet";

        ASSERT_FALSE(rocketEars.contacts.empty());
        const ContactSeen& r = rocketEars.contacts.front();
        // The listener is on the rocket, but the contact must name the child whose shape touched.
        // The event goes to both the child's and the body's object, which is why the feet hear the
        // same number below.
        EXPECT_EQ(r.own, "Bottom");
        EXPECT_EQ(r.other, "Platform");
        EXPECT_EQ(r.body, rb);
        EXPECT_EQ(r.otherBody, nullptr);
        EXPECT_NEAR(r.point.y, 0.5f, 0.05f);
        EXPECT_GT(r.normal.y, 0.9f) << "pointing from the platform towards the rocket";
        // The velocity is that of the own side as seen from the other, so the platform gets the
        // opposite sign for the same impact. After a fall of 0.8 units the speed is about 4, far
        // beyond the limit of 1.
        EXPECT_LT(r.relativeVelocity.y, -1.f) << "the rocket was falling onto it";

        ASSERT_EQ(feetEars.contacts.size(), rocketEars.contacts.size());
        EXPECT_EQ(feetEars.contacts.front().own, "Bottom");
        ASSERT_FALSE(platformEars.contacts.empty());
        const ContactSeen& p = platformEars.contacts.front();
        EXPECT_EQ(p.own, "Platform");
        EXPECT_EQ(p.other, "Bottom");
        EXPECT_LT(p.normal.y, -0.9f);
        EXPECT_GT(p.relativeVelocity.y, 1.f);
        for (const ContactSeen& c : rocketEars.contacts)
            EXPECT_EQ(c.own, "Bottom") << "the hull never touched";
    }
}

TEST_F(PhysicsTest, KinematicBodyMovedByCodeHitsAndPushes) {
    world().setGravity({0, 0});
    GameObject& moon = object("Moon", {-3, 0});
    ball(moon).setBodyType(BodyType::Kinematic);
    auto& moonEars = moon.addComponent<Listener>();
    int steps = 0;
    // 0.05 units a step is 3 units a second. The two balls of radius 0.5 meet when the moon's
    // centre reaches about -1, after 40 steps, and the last 20 steps push the rock along.
    moon.addComponent<Script>().fixed = [&](Script& s) {
        ++steps;
        s.transform().setPosition({-3 + 0.05f * static_cast<float>(steps), 0});
    };
    GameObject& rock = object("Asteroid", {0, 0});
    ball(rock);
    auto& rockEars = rock.addComponent<Listener>();
    frames(60);

    EXPECT_FLOAT_EQ(moon.transform().position().x, -3 + 0.05f * 60) << "physics never fights code on a kinematic body";
    ASSERT_EQ(rockEars.contacts.size(), 1u);
    EXPECT_EQ(rockEars.contacts[0].other, "Moon");
    ASSERT_EQ(moonEars.contacts.size(), 1u);
    EXPECT_EQ(moonEars.contacts[0].other, "Asteroid");
    EXPECT_GT(rock.transform().position().x, 0.5f) << "pushed ahead of the moon";
}

TEST_F(PhysicsTest, KinematicAreaLeavingASleepingBodyReportsLeave) {
    world().setGravity({0, 0});
    GameObject& area = object("AsteroidManager", {0, 0});
    auto& areaShape = area.addComponent<CircleCollider2D>();
    areaShape.setRadius(2);
    areaShape.setTrigger(true);
    area.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    auto& areaEars = area.addComponent<Listener>();
    float areaX = 0;
    area.addComponent<Script>().fixed = [&](Script& s) { s.transform().setPosition({areaX, 0}); };
    GameObject& rock = object("Asteroid", {0.5f, 0});
    Rigidbody2D& rockBody = ball(rock);
    frames(60);
    ASSERT_FALSE(rockBody.isAwake()) << "at rest long enough to sleep";
    ASSERT_FALSE(areaEars.log.empty());
    EXPECT_EQ(areaEars.log.front(), "enter Asteroid@1");
    EXPECT_EQ(areaEars.log.back(), "stay Asteroid@60") << "sleeping bodies still stay";

    areaEars.log.clear();
    // The radii 2 and 0.5 add up to 2.5, so with the rock's centre at 0.5 the pair ends once the
    // area passes about x = 3, a little after step 30 of these 40.
    for (int i = 0; i < 40; ++i) {
        areaX += 0.1f; // the area follows something else away
        frames(1);
    }
    ASSERT_FALSE(areaEars.log.empty());
    EXPECT_EQ(areaEars.log.back().rfind("leave Asteroid@", 0), 0u) << areaEars.log.back();
    EXPECT_EQ(std::count_if(areaEars.log.begin(), areaEars.log.end(),
                            [](const std::string& e) { return e.rfind("leave", 0) == 0; }),
              1);
}

TEST_F(PhysicsTest, CallbacksMayDestroyCreateAndDeactivateDuringDelivery) {
    GameObject& ground = object("Platform", {0, 0});
    box(ground, {20, 1});
    Template spawned{"Spawned", [](GameObject& root) {
                         root.addComponent<CircleCollider2D>();
                         root.addComponent<Rigidbody2D>();
                     }};
    GameObject* created = nullptr;
    ground.addComponent<Listener>().onContact = [&](const Collision& c) {
        // The spawned body lands on this platform too and raises the same event; without the name
        // check it would be destroyed on landing.
        if (c.otherObject->name().find("Asteroid") == std::string::npos) return;
        scene().destroy(*c.otherObject);
        if (!created) created = &scene().instantiate(spawned, {0, 5});
    };
    // Five balls dropped from the same height touch down in the same step, after about 19 frames,
    // so several destroys and one create fall into one delivery. The spawned ball then needs about
    // 54 frames to fall 4 units, which fits in the 90.
    for (int i = 0; i < 5; ++i)
        ball(object("Asteroid", {-6 + 3.f * static_cast<float>(i), 1.5f}));

    // Two triggers that the victim enters in the same step: the first one
    // deactivates it, so the second enter is never delivered.
    GameObject& victim = object("Victim", {30, 10});
    ball(victim);
    auto& victimEars = victim.addComponent<Listener>();
    int zoneHits = 0;
    // The zones cover x from 27.5 to 31.5 and 28.5 to 32.5, and the victim starts at 30, inside
    // both, so both enters are due in the first step.
    for (float x : {29.5f, 30.5f}) {
        GameObject& zone = object("Zone", {x, 10});
        box(zone, {4, 4}, true);
        zone.addComponent<Listener>().onEnter = [&](Collider& other) {
            ++zoneHits;
            other.gameObject().setActive(false);
        };
    }
    frames(90);

    EXPECT_EQ(scene().find("Asteroid"), nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_NEAR(created->transform().position().y, 1.0f, 0.05f) << "the body made in a callback fell and landed";
    EXPECT_EQ(zoneHits, 1);
    EXPECT_LE(victimEars.log.size(), 1u);
    EXPECT_FALSE(victim.activeSelf());
}

TEST_F(PhysicsTest, DeactivatingOrDestroyingEndsPairsWithoutLeave) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> end, resume;
    };
    const Case cases[] = {
        {"deactivate object", [](GameObject& o) { o.setActive(false); }, [](GameObject& o) { o.setActive(true); }},
        {"disable collider", [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); },
         [](GameObject& o) { o.getComponent<Collider>()->setEnabled(true); }},
        {"disable body", [](GameObject& o) { o.getComponent<Rigidbody2D>()->setEnabled(false); },
         [](GameObject& o) { o.getComponent<Rigidbody2D>()->setEnabled(true); }},
        {"destroy object", [](GameObject& o) { o.scene().destroy(o); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        Scene& s = fresh.scene();
        s.system<PhysicsWorld>().setGravity({0, 0});
        GameObject& zone = s.createObject("Zone");
        box(zone, {4, 4}, true);
        auto& zoneEars = zone.addComponent<Listener>();
        GameObject& rock = s.createObject("Asteroid");
        ball(rock);
        auto& rockEars = rock.addComponent<Listener>();
        test_frames::run(fresh, 3);
        ASSERT_EQ(zoneEars.log, (std::vector<std::string>{"enter Asteroid@1", "stay Asteroid@2", "stay Asteroid@3"}));

        zoneEars.log.clear();
        rockEars.log.clear();
        c.end(rock);
        fresh.frame(1.0 / 60.0); // a destroy takes effect at the end of this frame
        // An object marked for destruction is still there during this frame and may report a stay,
        // so here just the absence of a leave is checked, and full silence after the next frames.
        for (const std::string& e : zoneEars.log)
            EXPECT_NE(e.rfind("leave", 0), 0u) << e;
        zoneEars.log.clear();
        test_frames::run(fresh, 4);
        // gtest evaluates the streamed message on failure alone, so front() is not called on an
        // empty log.
        EXPECT_TRUE(zoneEars.log.empty()) << zoneEars.log.front();
        // The skip also matters for lifetime: after a destroy rockEars refers to a component that
        // is gone, so nothing below may touch it.
        if (!c.resume) continue;
        EXPECT_TRUE(rockEars.log.empty()) << rockEars.log.front();
        c.resume(rock);
        test_frames::run(fresh, 2);
        // 3 + 1 + 4 frames have run, so the first step after the resume is frame 9, and it must be
        // an enter, not a stay.
        EXPECT_EQ(zoneEars.log, (std::vector<std::string>{"enter Asteroid@9", "stay Asteroid@10"}));
        // Off and on again between two steps still starts the pair afresh.
        zoneEars.log.clear();
        c.end(rock);
        c.resume(rock);
        fresh.frame(1.0 / 60.0);
        EXPECT_EQ(zoneEars.log, (std::vector<std::string>{"enter Asteroid@11"}));
    }
}

TEST_F(PhysicsTest, OverlapPointSeesTheCurrentPoseOfEachShape) {
    // No frame is run in this test, so the shapes must be found from their transforms as they
    // stand, without a step first.
    GameObject& round = object("Round", {0, 0});
    round.addComponent<CircleCollider2D>().setOffset({1, 0});
    GameObject& slab = object("Slab", {10, 0});
    auto& slabBox = box(slab, {2, 1});
    // At 45 degrees the long axis points along (1, 1). The probe at (0.7, 0.7) from the centre
    // lies 0.99 along it, inside the half length of 1; (0.7, -0.7) lies 0.99 along the short axis,
    // beyond the half width of 0.5.
    slabBox.setAngle(45);
    GameObject& pivot = object("Pivot", {20, 0});
    pivot.transform().setRotation(90);
    // Scale applies before the turn: the corner (1, 0) becomes (2, 0), turns to (0, 2) and ends at
    // (20, 2).
    pivot.transform().setLocalScale({2, 2, 1});
    GameObject& wedge = object("Wedge", {20, 0}, &pivot.transform());
    ASSERT_TRUE(wedge.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {1, 0}, {0, 1}}));
    // The triangle lands on (20,0), (20,2), (18,0) after the pivot's turn and scale.

    struct Probe {
        Vec2 point;
        const char* expected; // object whose shape holds the point, or nullptr
    };
    const Probe probes[] = {
        {{1.45f, 0}, "Round"},     {{-0.05f, 0}, nullptr},   {{10.7f, 0.7f}, "Slab"},
        {{10.7f, -0.7f}, nullptr}, {{19.5f, 0.5f}, "Wedge"}, {{20.5f, 0.5f}, nullptr},
    };
    for (const Probe& p : probes) {
        std::vector<Collider*> found;
        world().overlapPoint(p.point, found);
        SCOPED_TRACE(std::to_string(p.point.x) + "," + std::to_string(p.point.y));
        if (!p.expected) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->gameObject().name(), p.expected);
        EXPECT_TRUE(found[0]->overlapPoint(p.point));
    }

    round.transform().setPosition({0, 5});
    EXPECT_TRUE(round.getComponent<Collider>()->overlapPoint({1, 5})) << "moved by code, not yet stepped";
    // Switching off the parent must silence the child's shape as well; the wedge itself is not
    // touched.
    pivot.setActive(false);
    EXPECT_FALSE(wedge.getComponent<Collider>()->overlapPoint({19.5f, 0.5f})) << "inactive shapes hold nothing";
}

TEST_F(PhysicsTest, PolygonRejectsPointsThatAreNotASmallConvexPolygon) {
    // The last list is convex, so it fails by its count alone: Box2D polygons hold 8 corners by
    // default.
    const std::vector<std::vector<Vec2>> bad = {
        {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, // dented
        {{0, 0}, {1, 0}, {2, 0}},                    // no area
        {{0, 0}, {1, 0}},                            // too few
        {{1, 0},
         {0.7f, 0.7f},
         {0, 1},
         {-0.7f, 0.7f},
         {-1, 0},
         {-0.7f, -0.7f}, // nine corners
         {0, -1},
         {0.7f, -0.7f},
         {0.9f, -0.3f}},
    };
    for (const auto& points : bad) {
        LogCapture log;
        GameObject& o = object("Shard", {0, 0});
        auto& poly = o.addComponent<PolygonCollider2D>();
        EXPECT_FALSE(poly.setPoints(points));
        EXPECT_TRUE(log.contains("PolygonCollider2D on \"Shard\": points must form a convex polygon"));
        EXPECT_FALSE(poly.hasShape());
        EXPECT_FALSE(poly.overlapPoint({0.5f, 0.5f}));
    }
    frames(2); // shapeless colliders are harmless to the step
}

TEST_F(PhysicsTest, AngularVelocityIsSignedDegreesPerSecond) {
    world().setGravity({0, 0});
    float x = 0;
    for (float spin : {90.f, -90.f}) {
        // Each body gets its own place 5 units on, since a destroyed one stays until the end of
        // the frame and would otherwise overlap its successor.
        GameObject& o = object("Spinner", {x += 5, 0});
        Rigidbody2D& rb = ball(o);
        // Any damping would slow the spin, and the angle after 60 steps would fall short of 90
        // degrees.
        rb.setAngularDamping(0);
        rb.setAngularVelocity(spin);
        frames(60);
        EXPECT_NEAR(rb.angularVelocity(), spin, 1e-3);
        EXPECT_NEAR(o.transform().rotation(), spin, 0.01f) << "one second of turning";
        EXPECT_NEAR(rb.rotation(), spin, 0.01f);
        scene().destroy(o);
    }
    for (float torque : {0.5f, -0.5f}) {
        GameObject& o = object("Twister", {x += 5, 0});
        Rigidbody2D& rb = ball(o);
        o.addComponent<Script>().fixed = [&rb, torque](Script&) { rb.addTorque(torque); };
        frames(10);
        EXPECT_GT(rb.angularVelocity() * torque, 0.f);
        EXPECT_GT(o.transform().rotation() * torque, 0.f);
        scene().destroy(o);
    }
}

TEST_F(PhysicsTest, CodeRotationAndTeleportsOverrideThePoseButKeepVelocity) {
    world().setGravity({0, 0});
    GameObject& rocket = object("Rocket", {0, 0});
    Rigidbody2D& rb = ball(rocket);
    rb.setVelocity({1, 0});
    float steer = 0;
    auto& drag = rocket.addComponent<Script>();
    drag.frame = [&](Script& s) {
        steer += 1;
        s.transform().setRotation(steer); // a drag control turns it every frame tick
    };
    frames(60);
    // With the script off, one more step shows whether physics keeps the last angle of 60 or
    // restores an older one.
    drag.setEnabled(false);
    frames(1);
    EXPECT_NEAR(rb.rotation(), 60, 1e-3) << "physics took the rotation code set";
    EXPECT_NEAR(rocket.transform().rotation(), 60, 1e-3) << "and did not write a stale one back";
    EXPECT_NEAR(rocket.transform().position().x, 61.f / 60, 1e-3);
    EXPECT_NEAR(rb.angularVelocity(), 0, 1e-3);

    rocket.transform().setPosition({100, 3}); // respawn
    EXPECT_EQ(rb.position(), Vec2(100, 3)) << "a pending teleport already counts";
    frames(1);
    EXPECT_NEAR(rocket.transform().position().x, 100 + 1.f / 60, 1e-3);
    EXPECT_NEAR(rocket.transform().position().y, 3, 1e-4);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4);

    // A collider without a body is static and follows its transform too.
    GameObject& gate = object("Gate", {50, 0});
    box(gate, {1, 1}, true);
    auto& gateEars = gate.addComponent<Listener>();
    frames(2);
    EXPECT_TRUE(gateEars.log.empty());
    gate.transform().setPosition(rocket.transform().position());
    frames(2);
    ASSERT_FALSE(gateEars.log.empty());
    EXPECT_EQ(gateEars.log.front().rfind("enter Rocket", 0), 0u);
}

TEST_F(PhysicsTest, PausedBodiesSwitchedToKinematicAndBackKeepTheirPairs) {
    GameObject& area = object("AsteroidManager", {0, 0});
    auto& shape = area.addComponent<CircleCollider2D>();
    shape.setRadius(5);
    shape.setTrigger(true);
    area.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    auto& areaEars = area.addComponent<Listener>();
    GameObject& floor = object("Platform", {0, -1});
    box(floor, {20, 1}).setFriction(0);
    GameObject& rock = object("Asteroid", {0, 0.01f});
    Rigidbody2D& rb = ball(rock);
    rock.getComponent<Collider>()->setFriction(0);
    auto& rockEars = rock.addComponent<Listener>();
    rb.setMass(3);
    rb.setVelocity({0.5f, 0}); // slides along the floor
    frames(5);
    ASSERT_EQ(areaEars.log.front(), "enter Asteroid@1");
    ASSERT_EQ(rockEars.contacts.size(), 1u);

    // Pause: time stops, bodies go kinematic and to sleep with their velocity saved.
    Time::setTimeScale(0);
    // Read before the switch and the sleep, since the body is not relied on to keep its velocity
    // through them.
    Vec2 saved = rb.velocity();
    rb.setBodyType(BodyType::Kinematic);
    rb.sleep();
    frames(10);
    // Resume: dynamic again, awake, velocity given back.
    rb.setBodyType(BodyType::Dynamic);
    rb.wakeUp();
    rb.setVelocity(saved);
    Time::setTimeScale(1);
    areaEars.log.clear();
    frames(3);
    // Frames go on counting while paused: 5 before and 10 during the pause make 16 the next. A
    // stay there, not an enter, shows that the pair outlived both switches.
    EXPECT_EQ(areaEars.log, (std::vector<std::string>{"stay Asteroid@16", "stay Asteroid@17", "stay Asteroid@18"}));
    EXPECT_EQ(rockEars.contacts.size(), 1u) << "still resting on the floor: no new contact";
    EXPECT_NEAR(rb.velocity().x, 0.5f, 1e-4);
    EXPECT_NEAR(rb.velocity().y, saved.y, 1e-3);
    // Box2D gives a kinematic body no mass, so the 3 has to be put back on the return to dynamic.
    EXPECT_FLOAT_EQ(rb.mass(), 3);
}

} // namespace

TEST_F(PhysicsTest, ValuesThatAreNotFiniteNeverReachTheBodies) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Each case brings in its bad value either at creation, through start, or one frame later,
    // through poison. The first case has an empty poison because its start already does the work.
    struct Case {
        const char* name;
        Vec2 start;
        std::function<void(GameObject&, Rigidbody2D&)> poison;
    };
    const Case cases[] = {
        {"made at an infinite position", {inf, 2}, [](GameObject&, Rigidbody2D&) {}},
        {"moved to NaN",
         {1, 2},
         [nan](GameObject& o, Rigidbody2D&) {
             o.transform().setPosition({nan, 0});
         }},
        {"moved to minus infinity",
         {1, 2},
         [inf](GameObject& o, Rigidbody2D&) {
             o.transform().setPosition({0, -inf});
         }},
        {"rotated by infinity", {1, 2}, [inf](GameObject& o, Rigidbody2D&) { o.transform().setRotation(inf); }},
        {"a NaN velocity",
         {1, 2},
         [nan](GameObject&, Rigidbody2D& rb) {
             rb.setVelocity({nan, 1});
         }},
        {"an infinite spin", {1, 2}, [inf](GameObject&, Rigidbody2D& rb) { rb.setAngularVelocity(-inf); }},
        {"an infinite force",
         {1, 2},
         [inf](GameObject&, Rigidbody2D& rb) {
             rb.addForce({0, inf});
         }},
        {"a NaN impulse",
         {1, 2},
         [nan](GameObject&, Rigidbody2D& rb) {
             rb.addImpulse({nan, nan});
         }},
        {"an infinite torque", {1, 2}, [inf](GameObject&, Rigidbody2D& rb) { rb.addTorque(inf); }},
    };
    world().setGravity({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        GameObject& o = object("Stray", c.start);
        Rigidbody2D& rb = ball(o);
        frames(1);
        c.poison(o, rb);
        frames(3);
        const Vec2 p = rb.position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(rb.rotation()));
        // In the cases that move or turn the object, code wrote the bad value into the transform
        // itself, so equality here means the transform was brought back to the body's finite pose.
        EXPECT_EQ(o.transform().position().xy(), p) << "drawn where it collides";
        EXPECT_TRUE(std::isfinite(rb.velocity().x) && std::isfinite(rb.velocity().y));
        EXPECT_TRUE(log.contains("Physics: \"Stray\" was given "));
        scene().destroy(o);
        // Lets the destroy take effect before the next case puts its ball at nearly the same
        // point.
        frames(1);
    }

    // A static collider moved to an infinite place keeps its shape where it was.
    LogCapture log;
    GameObject& wall = object("Wall", {0, -3});
    box(wall, {4, 1});
    frames(1);
    wall.transform().setPosition({inf, -inf});
    frames(1);
    GameObject& faller = object("Faller", {0, -1});
    ball(faller).setVelocity({0, -5});
    frames(60);
    // The wall's top is at -2.5, so a ball of radius 0.5 stops at about -2. With no wall, a second
    // at speed 5 would take it to -6.
    EXPECT_GT(faller.transform().position().y, -2.1f) << "the wall still stops what falls on it";
    EXPECT_TRUE(log.contains("Physics: \"Wall\" was given a position"));
}
