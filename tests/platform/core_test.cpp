// The engine's scene contract: callback order, destruction, weak references,
// look-ups, routines and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/Frames.h"

using namespace eng;

namespace {

// Where Recorder components write. CoreTest points it at its own list for the length of a test and
// clears it in TearDown; while it is null, notes are dropped.
std::vector<std::string>* g_events = nullptr;

// Writes its id and the name of each callback to the shared list, so the order across several
// objects can be compared as one sequence, such as root:awake before child:awake.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void note(const char* what) {
        if (g_events) g_events->push_back(id + ":" + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(float) override { note("update"); }
    void fixedUpdate(float) override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct Counter : Component {
    int updates = 0;
    void update(float) override { ++updates; }
};

// Looks for a Counter during awake and keeps the result, which shows later whether the other
// object already existed at that moment.
struct PeerFinder : Component {
    Ref<Counter> seenInAwake;
    void awake() override { seenInAwake = scene().findObjectOfType<Counter>(); }
};

// Each test has a fresh engine. The event list is declared after it and so is destroyed first;
// clearing the pointer in TearDown keeps callbacks during the engine's own destruction from
// writing to a dead list.
class CoreTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> events;
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    void frames(int n) { test_frames::run(engine, n); }
};

TEST_F(CoreTest, CallbacksRunInEngineOrder) {
    // The recipe is a function that fills in the root it is handed. It adds the child after the
    // root's component, so neither may be woken until the function has returned.
    Template recipe{"Thing", [](GameObject& root) {
                        root.addComponent<Recorder>("root");
                        Scene& s = root.scene();
                        s.createObject("Child", &root.transform()).addComponent<Recorder>("child");
                    }};
    GameObject& obj = engine.scene().instantiate(recipe);
    // Awake and enable run once the whole tree exists, parents first.
    EXPECT_EQ(events, (std::vector<std::string>{"root:awake", "root:enable", "child:awake", "child:enable"}));
    events.clear();
    // Each phase finishes for all objects before the next begins: both starts, then both fixed
    // updates, then both updates.
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"root:start", "child:start", "root:fixed", "child:fixed", "root:update",
                                                "child:update"}));
    events.clear();
    engine.scene().destroy(obj);
    EXPECT_TRUE(events.empty()) << "destruction waits for the end of the frame";
    frames(1);
    // The root's destroy is the last entry, so the child's, which the next line looks for, came
    // before it. The list is not compared as a whole because the frame may log other callbacks
    // ahead of the destruction.
    EXPECT_EQ(events.back(), "root:destroy");
    EXPECT_NE(std::find(events.begin(), events.end(), "child:destroy"), events.end());
}

TEST_F(CoreTest, EditorValuesSetAfterAddComponentAreSeenInAwake) {
    // Awake is held back until endConstruction. That lets the finder on A see the Counter on B,
    // although B is created after the finder was added.
    engine.scene().beginConstruction();
    GameObject& a = engine.scene().createObject("A");
    auto& finder = a.addComponent<PeerFinder>();
    engine.scene().createObject("B").addComponent<Counter>();
    engine.scene().endConstruction();
    EXPECT_TRUE(finder.seenInAwake) << "awake sees every object of the same construction";
}

TEST_F(CoreTest, RefsEmptyAfterDestructionAtEndOfFrame) {
    GameObject& obj = engine.scene().createObject("Target");
    Ref<GameObject> ref(&obj);
    // Refers to a component instead of the object, to show that it empties together with its
    // owner.
    Ref<Counter> comp(&obj.addComponent<Counter>());
    engine.scene().destroy(obj);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(engine.scene().find("Target"), nullptr);
}

TEST_F(CoreTest, DelayedDestructionFollowsGameTime) {
    GameObject& obj = engine.scene().createObject("Later");
    Ref<GameObject> ref(&obj);
    engine.scene().destroy(obj, 0.5f);
    // Half a second is 30 frames at 60 a second, so after 29 the object must still be there. The
    // 60 paused frames add nothing, and the two after them carry the count past 30.
    frames(29);
    EXPECT_TRUE(ref);
    Time::setTimeScale(0);
    frames(60);
    EXPECT_TRUE(ref) << "paused time does not count";
    Time::setTimeScale(1);
    frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, LookupsSkipInactiveObjects) {
    Scene& s = engine.scene();
    GameObject& parent = s.createObject("Parent");
    GameObject& child = s.createObject("Child", &parent.transform());
    child.setTag("Player");
    child.addComponent<Counter>();
    // These three look-ups must succeed first, or the empty results after the deactivation would
    // prove nothing.
    ASSERT_EQ(s.find("Child"), &child);
    ASSERT_EQ(s.findWithTag("Player"), &child);
    ASSERT_NE(s.findObjectOfType<Counter>(), nullptr);
    // Only the parent is switched off; the child drops out of the look-ups because an ancestor is
    // inactive.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(s.find("Child"), nullptr);
    EXPECT_EQ(s.findWithTag("Player"), nullptr);
    EXPECT_EQ(s.findObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(parent.getComponentInChildren<Counter>(), nullptr);
    // Passing true includes inactive objects, so the Counter is still there and was merely
    // skipped.
    EXPECT_NE(parent.getComponentInChildren<Counter>(true), nullptr);
    // The upward search begins at the object itself and finds its component although the object is
    // inactive.
    EXPECT_EQ(child.getComponentInParent<Counter>(), child.getComponent<Counter>());
}

TEST_F(CoreTest, InactiveObjectsGetNoTicksAndResumeWithEnable) {
    GameObject& obj = engine.scene().createObject("Obj");
    obj.addComponent<Recorder>("r");
    // Uses up the first frame, in which start runs, so that the list after the pause shows whether
    // start is repeated.
    frames(1);
    obj.setActive(false);
    events.clear();
    frames(3);
    EXPECT_TRUE(events.empty());
    obj.setActive(true);
    frames(1);
    // Reactivating brings a new enable but no second awake or start.
    EXPECT_EQ(events, (std::vector<std::string>{"r:enable", "r:fixed", "r:update"}));
}

TEST_F(CoreTest, TransformsComposeThroughParents) {
    Scene& s = engine.scene();
    GameObject& parent = s.createObject("P");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(90);
    GameObject& child = s.createObject("C", &parent.transform());
    // The parent's quarter turn carries the local offset (1, 0) to (0, 1), and adding the parent's
    // position (10, 0) gives (10, 1).
    child.transform().setLocalPosition({1, 0, 0});
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    child.transform().setParent(nullptr);
    EXPECT_NEAR(child.transform().position().y, 1, 1e-4) << "world pose kept on re-parenting";
    // The child had no rotation of its own. Once detached it must hold the 90 degrees it used to
    // get from the parent.
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
}

// Its routines write to the log when they resume, so the log shows which waits have ended. They
// use the component's members, so none may resume after the component is gone.
struct Waiter : Component {
    std::vector<std::string> log;
    RoutineHandle handle = 0;
    Routine waitGame(double s) {
        co_await WaitSeconds{s};
        log.push_back("game");
    }
    Routine waitReal(double s) {
        co_await WaitRealSeconds{s};
        log.push_back("real");
    }
    // The first entry is written before the first wait, which shows how far a routine runs inside
    // startRoutine.
    Routine endOfFrame() {
        log.push_back("before");
        co_await WaitEndOfFrame{};
        log.push_back("end");
    }
};

TEST_F(CoreTest, TimeScaleZeroFreezesGameTimeRoutinesOnly) {
    auto& w = engine.scene().createObject("W").addComponent<Waiter>();
    w.startRoutine(w.waitGame(1.0));
    w.startRoutine(w.waitReal(1.0));
    Time::setTimeScale(0);
    // One frame more than the second needs. The real-time wait ends while the game-time wait has
    // not advanced at all.
    frames(61);
    EXPECT_EQ(w.log, (std::vector<std::string>{"real"}));
    Time::setTimeScale(1);
    // The game-time wait still needs its full 60 frames: 59 are not enough, and the single frame
    // after them ends it.
    frames(59);
    EXPECT_EQ(w.log.size(), 1u);
    frames(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(CoreTest, RoutinesStopByHandleAndWithTheirOwner) {
    auto& w = engine.scene().createObject("W").addComponent<Waiter>();
    RoutineHandle h = w.startRoutine(w.waitGame(0.1));
    w.stopRoutine(h);
    // The wait of 0.1 seconds is about 6 frames, so 20 are plenty for it to end if it were still
    // running.
    frames(20);
    EXPECT_TRUE(w.log.empty());

    w.startRoutine(w.waitGame(0.1));
    // Off and on again without a frame in between: the routine must be dropped at once, and
    // reactivating must not bring it back.
    w.gameObject().setActive(false);
    w.gameObject().setActive(true);
    frames(20);
    EXPECT_TRUE(w.log.empty()) << "deactivating the owner stops its routines";

    w.startRoutine(w.endOfFrame());
    EXPECT_EQ(w.log, (std::vector<std::string>{"before"}));
    frames(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"before", "end"}));

    GameObject& other = engine.scene().createObject("Other");
    auto& w2 = other.addComponent<Waiter>();
    w2.startRoutine(w2.waitGame(0.1));
    // The object goes at the end of the next frame, well before the wait of about 6 frames is
    // over. From then on the references to it and to its component dangle, so the test does not
    // touch them again.
    engine.scene().destroy(other);
    frames(20); // must not resume into a destroyed component
}

TEST_F(CoreTest, SceneLoadKeepsSurvivorsAndReplacesTheRest) {
    int builds = 0;
    // The builder runs on every load of the scene, so the counter tells how often it was built,
    // and each run creates a new object named Local.
    engine.registerScene("One", [&](Scene& s) {
        ++builds;
        s.createObject("Local").addComponent<Counter>();
    });
    // Builds the scene within the call, unlike loadScene below, so there is an object to refer to
    // straight away.
    engine.loadSceneNow("One");
    GameObject& keeper = engine.scene().createObject("Keeper");
    keeper.setSurvivesSceneLoad(true);
    Ref<GameObject> keeperRef(&keeper);
    // A reference to this particular object. The reloaded scene has another one with the same
    // name, so looking it up by name could not show that the old one was destroyed.
    Ref<GameObject> local(engine.scene().find("Local"));
    engine.loadScene("One");
    EXPECT_TRUE(local) << "the load waits for the end of the frame";
    EXPECT_FALSE(engine.sceneLoadedAtFrameEnd());
    frames(1);
    EXPECT_TRUE(engine.sceneLoadedAtFrameEnd()) << "a frame not to show: nothing of the new scene has run";
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(local);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(engine.scene().find("Local"), nullptr);
    EXPECT_EQ(engine.activeSceneName(), "One");
    frames(1);
    // The flag holds for a single frame and is cleared by the next.
    EXPECT_FALSE(engine.sceneLoadedAtFrameEnd());
}

TEST_F(CoreTest, UnknownSceneIsReportedAndIgnored) {
    // Capturing starts before the request, so the message is caught whether it is logged by the
    // call or at the end of the frame.
    LogCapture log;
    engine.loadScene("Nowhere");
    frames(1);
    EXPECT_TRUE(log.contains("Scene not found: Nowhere"));
}

// value may return both 0 and 1, while range leaves out its upper bound, so range(0, 4) gives 0 to
// 3.
TEST(RandomTest, SourcesStayInTheirRanges) {
    Engine engine;
    Random& r = engine.random();
    r.seed(7);
    // Staying inside the bounds is not enough, since a constant would pass. The flags require that
    // both 0 and 3 turn up, and in 20000 draws a working source has practically no chance of
    // missing either.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        int k = r.range(0, 4);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
        sawLow |= k == 0;
        sawHigh |= k == 3;
        // Comparing the squared length with 1 gives the same answer as the length itself, without
        // a square root.
        ASSERT_LE(r.insideUnitCircle().sqrLength(), 1.f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range returns its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    r.seed(3);
    float a = r.value();
    r.seed(3);
    EXPECT_EQ(a, r.value()) << "a seed makes runs repeatable";
}

} // namespace

namespace {

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    Engine engine;
    std::vector<int> ran;
    std::thread worker([&] { engine.mainThread().post([&] { ran.push_back(1); }); });
    // Joining guarantees that the post is complete before the queue is examined, and it puts 1
    // ahead of the 2 posted next. The work itself runs on this thread, so the list needs no lock.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs until the frame loop drains the queue";
    engine.mainThread().post([&] {
        ran.push_back(2);
        // Work posted while draining waits for the next frame.
        engine.mainThread().post([&] { ran.push_back(3); });
    });
    engine.frame(1.0 / 60.0);
    // If the queue kept draining until it was empty, the 3 posted by the second job would already
    // be here, and a job that posts itself again would never let the frame end.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Keeps the value that came with each notification by writing a different word for true and for
// false.
struct LifecycleListener : Component {
    std::vector<std::string> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { heard.push_back("quit"); }
};

TEST(ApplicationTest, NotificationsReachActiveComponentsAndQuitOnce) {
    Engine engine;
    auto& awake = engine.scene().createObject("Awake").addComponent<LifecycleListener>();
    GameObject& off = engine.scene().createObject("Off");
    auto& asleep = off.addComponent<LifecycleListener>();
    // Deactivated before the first notification, so its list must stay empty to the end.
    off.setActive(false);
    engine.notifyPause(true);
    engine.notifyFocus(false);
    engine.notifyQuit();
    // The repeated call must not reach the components, so a listener can do its closing work
    // without guarding against a second quit.
    engine.notifyQuit();
    EXPECT_EQ(awake.heard, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(asleep.heard.empty());
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
