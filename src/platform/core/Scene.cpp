/*
 * Carries objects and components from creation through callbacks to destruction, and advances
 * timed routines. Objects made inside a construction gather in a batch; when the outermost one
 * closes, activateComponent runs awake and onEnable and queues start for runPendingStarts. The
 * ticks visit only components that have started and are active. A destroy call just queues a weak
 * Ref; endOfFrame carries it out. Destroyed components stay in the lists, marked, until compact
 * sweeps them, so index loops keep their place while callbacks add or destroy. Routines work
 * alike: a finished or stopped one loses its handle first, its entry later.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

Scene::Scene() = default;

Scene::~Scene() {
    // Tear down as a scene load would, so onDestroy runs for everything.
    for (GameObject* root : RecycledVector<GameObject*>(roots_))
        root->setSurvivesSceneLoad(false);
    // clearForLoad spares roots that survive a load, hence the flags cleared above.
    clearForLoad();
    // Entries hold plain coroutine handles, so erasing them would free no coroutine; each one left
    // must be destroyed by hand.
    for (RoutineEntry& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    // The order list points into systems_, so it is emptied before the systems go. Both outlast
    // the onDestroy callbacks above.
    systemOrder_.clear();
    systems_.clear();
}

void Scene::beginConstruction() { ++constructionDepth_; }

void Scene::endConstruction() {
    // With a nested instantiate the depth goes 2 to 1 and returns here; its objects wait in
    // constructed_ for the outer end.
    if (--constructionDepth_ > 0) return;
    // Awake may instantiate more: the batch is taken out of constructed_, and
    // the two lists trade storage so neither loses its capacity.
    RecycledVector<GameObject*> batch;
    batch.swap(constructedBatch_);
    batch.swap(constructed_);
    for (GameObject* o : batch)
        o->constructing_ = false;
    // Parents come before their children in the batch, so awake runs top-down.
    for (GameObject* o : batch)
        if (!o->destroyed() && o->activeInHierarchy()) activateTree(*o);
    batch.clear();
    // An awake that instantiates runs this function again and may already have put storage back;
    // the larger of the two is kept.
    if (batch.capacity() > constructedBatch_.capacity()) constructedBatch_.swap(batch);
}

// Handles the object's own components only; children stand in the batch themselves. The size is
// read again each turn because awake may add components.
void Scene::activateTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.destroyed()) activateComponent(c);
    }
}

GameObject& Scene::createObject(std::string_view name, Transform* parent) {
    if (spareObjects_.empty()) {
        objects_.push_back(std::make_unique<GameObject>(*this, name));
    } else {
        // Latest first, preferring one whose name storage fits: reusing it then allocates nothing.
        auto fits = std::find_if(spareObjects_.rbegin(), spareObjects_.rend(),
                                 [&](const auto& o) { return o->name_.capacity() >= name.size(); });
        // base() of a reverse iterator points one past its element, so prev() steps back onto it.
        // With name capacities 15, 40, 15 and a name of 20, the middle spare is chosen; if none
        // fits, the last one is.
        auto spare = fits != spareObjects_.rend() ? std::prev(fits.base()) : std::prev(spareObjects_.end());
        objects_.push_back(std::move(*spare));
        spareObjects_.erase(spare);
        objects_.back()->rearm(name);
    }
    ++objectsMade_;
    GameObject& o = *objects_.back();
    if (parent) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        roots_.push_back(&o);
    }
    // Outside a construction nothing is queued, so this call runs no awake.
    if (constructionDepth_ > 0) {
        o.constructing_ = true;
        constructed_.push_back(&o);
    }
    return o;
}

GameObject& Scene::instantiate(const Template& recipe, Vec3 position, float rotation, Transform* parent) {
    beginConstruction();
    GameObject& root = createObject(recipe.name(), parent);
    recipe.build(root);
    // The pose is set before the construction ends, so awake already sees it.
    root.transform().setPositionAndRotation(position, rotation);
    endConstruction();
    return root;
}

void Scene::destroy(GameObject& object, float delay) {
    if (object.destroyed()) return;
    if (delay > 0) {
        delayedDestroy_.push_back({Ref<GameObject>(&object), gameTimeNow() + delay});
        return;
    }
    // Queuing an object twice does no harm: the first destroyNow ends its lifetime, and the second
    // Ref then reads as empty.
    pendingDestroy_.push_back(Ref<GameObject>(&object));
}

void Scene::destroy(Component& component) {
    if (!component.destroyed()) pendingComponentDestroy_.push_back(Ref<Component>(&component));
}

// A linear scan. New objects are appended and compact keeps the order, so the oldest match wins.
GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& o : objects_)
        if (o && !o->destroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
}

void Scene::registerComponent(Component& c, const std::type_info& type) {
    components_.push_back(&c);
    if (c.hasHook(kHookUpdate)) updaters_.push_back(&c);
    if (c.hasHook(kHookFixedUpdate)) fixedUpdaters_.push_back(&c);
    byType_[std::type_index(type)].push_back(&c);
}

void Scene::activateComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so activating the component again from inside its own awake cannot
        // run awake twice.
        c.awoken_ = true;
        c.awake();
        // awake may have destroyed the component or switched its object off; onEnable and start
        // then wait for a later activation.
        if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
    // Each activation before the first start queues it again; runPendingStarts skips the repeats
    // through started_.
    if (!c.started_) pendingStart_.push_back(Ref<Component>(&c));
}

// awoken_ and started_ stay set, so a later activation calls onEnable again but not awake or
// start. Stopped routines do not come back.
void Scene::deactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    stopRoutinesOf(c);
}

void Scene::runPendingStarts() {
    // Components activated by a start() land in pendingStart_ while the batch is walked, and get
    // their start in this same call.
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        for (Ref<Component>& ref : startBatch_) {
            Component* c = ref.get();
            // An inactive component drops out of the queue here; activateComponent has to queue it
            // again.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
        startBatch_.clear();
    }
}

void Scene::fixedTick(float dt) {
    // The count is taken once, so components added during the pass wait for the next step.
    for (size_t i = 0, n = fixedUpdaters_.size(); i < n; ++i) {
        Component* c = fixedUpdaters_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->fixedUpdate(dt);
    }
    // Systems step after all fixedUpdate calls, in order of creation. The size is read anew, so a
    // system created during a step is stepped too.
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->physicsStep(dt);
}

void Scene::tick(float dt) {
    for (size_t i = 0, n = updaters_.size(); i < n; ++i) {
        Component* c = updaters_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->update(dt);
    }
    resumeRoutines(WaitKind::None);
}

void Scene::frameDrawn() { resumeRoutines(WaitKind::FrameDrawn); }

void Scene::endOfFrame() {
    // Runs before the queues are emptied, so what these routines destroy goes this same frame.
    resumeRoutines(WaitKind::EndOfFrame);

    double now = gameTimeNow();
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (!delayedDestroy_[i].object) {
            // The last entry fills the gap and i stays put, so the moved entry is checked next.
            delayedDestroy_[i] = delayedDestroy_.back();
            delayedDestroy_.pop_back();
        } else if (delayedDestroy_[i].at <= now + 1e-9) {
            pendingDestroy_.push_back(delayedDestroy_[i].object);
            delayedDestroy_[i] = delayedDestroy_.back();
            delayedDestroy_.pop_back();
        } else {
            ++i;
        }
    }

    // Destroy callbacks may destroy more; keep going until nothing is queued.
    // The queues trade storage with the spare lists, so neither loses its
    // capacity and a destroy later in the run allocates nothing.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Components go before objects in each round. The lists are local, so callbacks can queue
        // more without disturbing the loop.
        RecycledVector<Ref<Component>> comps;
        comps.swap(spareComponentList_);
        comps.swap(pendingComponentDestroy_);
        for (Ref<Component>& ref : comps)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        comps.clear();
        spareComponentList_.swap(comps);
        RecycledVector<Ref<GameObject>> objs;
        objs.swap(spareObjectList_);
        objs.swap(pendingDestroy_);
        for (Ref<GameObject>& ref : objs)
            if (GameObject* o = ref.get()) destroyNow(*o);
        objs.clear();
        spareObjectList_.swap(objs);
    }
    if (needsCompaction_) compact();
}

void Scene::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    // A component that never awoke gets no onDestroy. Its lifetime ends only after the callbacks,
    // so Refs to it still work inside them, and routines are stopped late enough to catch one
    // started in onDestroy.
    if (c.awoken_) c.onDestroy();
    stopRoutinesOf(c);
    c.destroyed_ = true;
    c.lifetime_.end();
    needsCompaction_ = true;
}

void Scene::destroyNow(GameObject& object) {
    if (object.destroyed_) return;
    // Children first, like a tree being taken apart from the leaves.
    while (!object.transform_.children_.empty())
        destroyNow(object.transform_.children_.back()->gameObject());
    for (size_t i = 0; i < object.components_.size(); ++i)
        destroyComponentNow(*object.components_[i]);
    object.destroyed_ = true;
    ++objectsDestroyed_;
    object.activeInHierarchy_ = false;
    object.lifetime_.end();
    if (object.transform_.parent_)
        object.transform_.detachFromParent();
    else
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    needsCompaction_ = true;
}

void Scene::clearForLoad() {
    // destroyNow erases from roots_, so the doomed roots are collected first.
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots_)
        if (!root->survivesSceneLoad()) doomed.push_back(root);
    for (GameObject* o : doomed)
        destroyNow(*o);
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    pendingComponentDestroy_.clear();
    compact();
}

void Scene::compact() {
    needsCompaction_ = false;
    // This test reads the component, so the pointer lists must be filtered before the objects
    // below let go of their components.
    auto dead = [](Component* c) { return !c || c->destroyed(); };
    for (auto* list : {&components_, &updaters_, &fixedUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    for (auto& [type, list] : byType_)
        list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    for (auto& o : objects_) {
        if (!o) continue;
        if (o->destroyed()) {
            o->components_.clear();
            // The move leaves a null in objects_, swept out below; the object itself waits for
            // createObject to reuse it.
            spareObjects_.push_back(std::move(o));
            continue;
        }
        auto& comps = o->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyed(); }),
                    comps.end());
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return !r.handle; }),
                    routines_.end());
}

// --- routines -------------------------------------------------------------

RoutineHandle Scene::startRoutine(Component& owner, Routine routine) {
    // release() keeps the Routine's destructor from destroying the coroutine, which the scene now
    // owns.
    Routine::Handle h = routine.release();
    if (!h) return 0;
    RoutineHandle id = nextRoutineId_++;
    routines_.push_back({id, h, &owner, owner.lifetime().token(), 0, false, false});
    // Runs the routine at once, up to its first wait, before the caller gets the id.
    resumeRoutine(routines_.size() - 1);
    return id;
}

void Scene::resumeRoutine(size_t index) {
    Routine::Handle h = routines_[index].handle;
    RoutineHandle id = routines_[index].id;
    routines_[index].running = true;
    h.promise().wait = WaitKind::None;
    h.resume();
    // The vector may have grown while the routine ran; find the entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& r) { return r.id == id; });
    if (it == routines_.end()) return;
    it->running = false;
    it->suspendedFrame = Engine::current().time().frameCount;
    // A coroutine must not be destroyed while it runs, so stopRoutine only marks a running one and
    // it is destroyed here. A finished one also needs this, as its final suspend keeps the frame
    // alive.
    if (h.done() || it->stopped) {
        h.destroy();
        it->handle = {};
        needsCompaction_ = true;
    }
}

void Scene::resumeRoutines(WaitKind moment) {
    const TimeState& t = Engine::current().time();
    // Routines started during the pass have already run to their first wait, so they are left out.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (!r.handle || r.running || r.stopped) continue;
        if (r.ownerAlive.expired()) {
            r.handle.destroy();
            r.handle = {};
            needsCompaction_ = true;
            continue;
        }
        const auto& p = r.handle.promise();
        bool ready = false;
        if (moment != WaitKind::None) {
            ready = p.wait == moment;
        } else {
            switch (p.wait) {
            case WaitKind::GameSeconds:
                // The margin absorbs rounding: a 3 second wait begun at 5 ends at 8 and counts as
                // over at 7.9999995.
                ready = t.gameTime + 1e-6 >= p.until;
                break;
            case WaitKind::RealSeconds:
                ready = t.realTime + 1e-6 >= p.until;
                break;
            case WaitKind::NextFrame:
                // A routine that suspends in frame 41, even earlier in the same tick, is not ready
                // until frame 42.
                ready = t.frameCount > r.suspendedFrame;
                break;
            default:
                break;
            }
        }
        // Must come last: the resumed routine may start others and grow routines_, which leaves r
        // and p dangling.
        if (ready) resumeRoutine(i);
    }
}

// Ids start at 1 and count up, so 0 or the id of a finished routine matches nothing.
void Scene::stopRoutine(RoutineHandle handle) {
    for (RoutineEntry& r : routines_) {
        if (r.id != handle || !r.handle) continue;
        r.stopped = true;
        if (!r.running) {
            r.handle.destroy();
            r.handle = {};
            needsCompaction_ = true;
        }
    }
}

void Scene::stopRoutinesOf(const Component& owner) {
    // Owners are compared by address only, never read.
    for (RoutineEntry& r : routines_)
        if (r.owner == &owner && r.handle) stopRoutine(r.id);
}

} // namespace eng
