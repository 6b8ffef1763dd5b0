// Objects made and destroyed over and over: a new object built in the storage
// of a destroyed one must be indistinguishable from one built in new storage.
// Each case first checks that the storage really was reused, so it tests the
// reuse and not a fresh allocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Frames.h"

using namespace eng;

namespace {

// Notes its callbacks and carries state that play changes.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    int hits = 0;
    std::vector<int> history;
    void note(const char* what) {
        if (log) log->push_back(std::string(gameObject().name()) + ":" + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // Touches nothing of the component, so a wrong resume shows in `ran` alone.
    static Routine later(int& ran) {
        co_await WaitSeconds{0.25};
        ++ran;
    }
};

struct Extra : Component {};

// Logs what its object touches, with the frame.
struct Touches : Component {
    std::vector<std::string> log;
    void onContactBegin(const Collision& c) override { log.push_back("contact " + std::string(c.otherObject->name())); }
    void onTriggerEnter(Collider& other) override { log.push_back("enter " + std::string(other.gameObject().name())); }
    void onTriggerExit(Collider& other) override { log.push_back("leave " + std::string(other.gameObject().name())); }
};

class ReuseTest : public ::testing::Test {
protected:
    std::vector<std::string> log; // before the engine: the probes write into it while the scene is torn down
    Engine engine;
    Scene& scene() { return engine.scene(); }
    void frames(int n) { test_frames::run(engine, n); }
    // A root with a probe and a burst of particles, and one child with a probe.
    Template thing() {
        return {"Thing", [this](GameObject& root) {
                    root.addComponent<Probe>().log = &log;
                    auto& ps = root.addComponent<ParticleSystem>();
                    ps.playOnAwake = false;
                    ps.maxParticles = 50;
                    GameObject& child = root.scene().createObject("Part", &root.transform());
                    child.addComponent<Probe>().log = &log;
                }};
    }
    Template single() {
        return {"Single", [this](GameObject& root) { root.addComponent<Probe>().log = &log; }};
    }
    Template ball() {
        return {"Ball", [](GameObject& root) {
                    root.addComponent<CircleCollider2D>().setRadius(0.5f);
                    root.addComponent<Rigidbody2D>();
                    root.addComponent<Touches>();
                }};
    }
};

TEST_F(ReuseTest, AnObjectBuiltInReusedStorageComesBackFresh) {
    GameObject& old = scene().instantiate(thing(), {3, 4, 0}, 30);
    frames(1);
    // Everything play may change on the objects of the tree and on their components.
    GameObject& extra = scene().createObject("Extra", &old.transform());
    std::vector<GameObject*> oldTree = {&old, &old.transform().child(0)->gameObject(), &extra};
    for (GameObject* o : oldTree) {
        o->setTag("Player");
        o->setLayer(7);
        o->setSurvivesSceneLoad(true);
        o->transform().setLocalScale({2, 2, 1});
        o->transform().setLocalPosition({5, 5, 0});
        o->transform().setLocalRotation(45);
        if (o != &old) o->setActive(false);
    }
    old.setSurvivesSceneLoad(false);
    old.getComponent<Probe>()->hits = 5;
    old.getComponent<Probe>()->history = {1, 2, 3};
    old.getComponent<ParticleSystem>()->emit(20);
    old.addComponent<Extra>();
    scene().destroy(old);
    frames(1);

    log.clear();
    GameObject& made = scene().instantiate(thing(), {-1, 2, 0}, 0);
    GameObject& part = made.transform().child(0)->gameObject();
    for (GameObject* o : {&made, &part}) {
        ASSERT_NE(std::find(oldTree.begin(), oldTree.end(), o), oldTree.end())
            << "the test needs the new tree in the old tree's storage";
        EXPECT_EQ(o->tag(), "Untagged");
        EXPECT_EQ(o->layer(), 0);
        EXPECT_TRUE(o->activeSelf());
        EXPECT_TRUE(o->activeInHierarchy());
        EXPECT_FALSE(o->destroyed());
        EXPECT_FALSE(o->survivesSceneLoad());
        EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(o->components().size(), o == &made ? 2u : 1u);
    }
    EXPECT_EQ(part.transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(part.transform().localRotation(), 0);
    EXPECT_EQ(part.transform().childCount(), 0);
    frames(1);

    EXPECT_EQ(made.name(), "Thing");
    EXPECT_EQ(made.transform().position(), (Vec3{-1, 2, 0}));
    EXPECT_FLOAT_EQ(made.transform().rotation(), 0);
    ASSERT_EQ(made.transform().childCount(), 1) << "only the template's child, not the old extra one";
    EXPECT_EQ(made.transform().child(0)->gameObject().name(), "Part");
    EXPECT_EQ(made.getComponent<Extra>(), nullptr);
    Probe* probe = made.getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->hits, 0);
    EXPECT_TRUE(probe->history.empty());
    EXPECT_EQ(made.getComponent<ParticleSystem>()->particleCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Thing:awake", "Thing:enable", "Part:awake", "Part:enable", "Thing:start",
                                             "Part:start"}));
    EXPECT_EQ(scene().find("Thing"), &made);
    EXPECT_EQ(scene().find("Extra"), nullptr);
}

TEST_F(ReuseTest, HandlesToTheDestroyedObjectStayEmptyAfterItsStorageIsReused) {
    GameObject& old = scene().instantiate(single());
    frames(1);
    Ref<GameObject> oldObject(&old);
    Ref<Probe> oldProbe(old.getComponent<Probe>());
    // Work the old object left behind: a later destroy and a routine of its component.
    scene().destroy(old, 0.5f);
    int oldRoutineRan = 0;
    oldProbe->startRoutine(Probe::later(oldRoutineRan));
    scene().destroy(old);
    frames(1);

    GameObject& made = scene().instantiate(single());
    ASSERT_EQ(&made, &old) << "the test needs the old storage reused";
    Ref<GameObject> newObject(&made);
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldProbe);
    EXPECT_FALSE(oldObject == newObject);
    frames(60); // past the old delayed destroy and the old routine's wait
    EXPECT_TRUE(newObject) << "the old object's delayed destroy must not reach the new one";
    EXPECT_FALSE(made.destroyed());
    EXPECT_EQ(oldRoutineRan, 0) << "the old component's routine must not resume";
    EXPECT_FALSE(oldObject);
}

TEST_F(ReuseTest, ABodyBuiltInReusedStorageCollidesLikeANewOne) {
    // The same drop onto the ground and into a trigger zone, in a world that
    // never saw the ball and in one where a ball was destroyed while touching both.
    struct Drop {
        std::vector<std::string> log;
        float restingY = 0;
        int bodies = 0;
    };
    auto drop = [&](bool afterADestroyedBall) {
        Engine e;
        Scene& s = e.scene();
        auto run = [&](int n) { test_frames::run(e, n); };
        GameObject& ground = s.createObject("Ground");
        ground.addComponent<BoxCollider2D>().setSize({20, 1});
        GameObject& zone = s.createObject("Zone");
        zone.transform().setPosition({0, 1.5f});
        auto& area = zone.addComponent<BoxCollider2D>();
        area.setSize({4, 2});
        area.setTrigger(true);
        Drop d;
        if (afterADestroyedBall) {
            GameObject& old = s.instantiate(ball(), {0.5f, 1.2f, 0});
            run(30); // resting on the ground, inside the zone
            EXPECT_EQ(old.getComponent<Touches>()->log, (std::vector<std::string>{"enter Zone", "contact Ground"}));
            s.destroy(old);
            run(1);
            GameObject& made = s.instantiate(ball(), {0, 4, 0});
            EXPECT_EQ(&made, &old) << "the test needs the old storage reused";
        } else {
            s.instantiate(ball(), {0, 4, 0});
        }
        GameObject* b = s.find("Ball");
        run(90);
        d.log = b->getComponent<Touches>()->log;
        d.restingY = b->transform().position().y;
        d.bodies = s.system<PhysicsWorld>().bodyCount();
        return d;
    };
    Drop fresh = drop(false), reused = drop(true);
    EXPECT_EQ(fresh.log, (std::vector<std::string>{"enter Zone", "contact Ground"}));
    EXPECT_EQ(reused.log, fresh.log) << "the new ball enters the zone anew; nothing of the old pairs is left";
    EXPECT_NEAR(fresh.restingY, 1.0f, 0.05f);
    EXPECT_NEAR(reused.restingY, fresh.restingY, 1e-4f);
    EXPECT_EQ(reused.bodies, fresh.bodies) << "the old ball's physics body is gone";
}

TEST_F(ReuseTest, ObjectsDestroyedDuringASceneLoadAreReusedSafely) {
    // An object whose destroy callback makes another object and destroys a
    // third, as an asteroid bursting into an explosion does, torn down by a load.
    struct Bursts : Component {
        Template debris;
        GameObject* other = nullptr;
        void onDestroy() override {
            scene().instantiate(debris);
            if (other) scene().destroy(*other, 0.1f);
        }
    };
    int loads = 0;
    engine.registerScene("Field", [&](Scene& s) {
        ++loads;
        GameObject& other = s.createObject("Other");
        for (int i = 0; i < 5; ++i) {
            auto& b = s.instantiate(thing()).addComponent<Bursts>();
            b.debris = thing();
            b.other = &other;
        }
    });
    engine.loadSceneNow("Field");
    frames(2);
    Ref<GameObject> before(scene().find("Thing"));
    ASSERT_TRUE(before);
    engine.loadScene("Field");
    frames(1);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(before);
    frames(30); // the delayed destroys asked for during the load
    std::vector<GameObject*> things;
    scene().findAllWithTag("Untagged", things);
    for (GameObject* o : things)
        EXPECT_FALSE(o->destroyed());
    EXPECT_NE(scene().find("Other"), nullptr) << "the new scene's object is not hit by the old scene's destroys";
    // And the storage freed by the load builds working objects.
    GameObject& made = scene().instantiate(thing());
    frames(1);
    EXPECT_EQ(made.getComponent<Probe>()->hits, 0);
    EXPECT_EQ(scene().find("Field"), nullptr);
}

} // namespace
