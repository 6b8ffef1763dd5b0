/*
 * Steps a Box2D world and keeps transforms, bodies and touching pairs in agreement around it. In
 * physicsStep, waiting colliders attach, changed transforms go in, Box2D steps, poses come back
 * out, and only then do components hear of events. Bodies and colliders sit in vectors of raw
 * pointers, and an item stores its own slot so that it can leave without a search.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactGatherer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TouchingPairs.h"

namespace eng {
template <class T> void PhysicsWorld::addTo(std::vector<T*>& list, T& item) {
    item.worldSlot_ = list.size();
    list.push_back(&item);
}
// Swap and pop: removing B from [A, B, C, D] puts D in slot 1 and leaves [A, D, C]. The order
// changes, so a loop over the list must not remove items on the way.
template <class T> void PhysicsWorld::removeFrom(std::vector<T*>& list, T& item) {
    std::size_t i = item.worldSlot_;
    // An item that has already left keeps its old slot number, so the pointer is compared too and
    // a second removal does nothing.
    if (i >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->worldSlot_ = i;
    list.pop_back();
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      gatherer_(std::make_unique<ContactGatherer>()), pairs_(std::make_unique<TouchingPairs>()) {
    world_->SetContactListener(gatherer_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The scene tears its objects down first, so these lists are normally empty.
    for (Rigidbody2D* rb : bodies_) {
        // With body_ null, a later Rigidbody2D::releaseBody returns at once instead of reaching
        // into the destroyed world.
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->colliders_.clear();
    }
    for (Collider* c : colliders_)
        c->forgetWorld();
    // Members are destroyed in reverse order, which would free the gatherer before the world that
    // points to it.
    world_.reset();
}

Vec2 PhysicsWorld::gravity() const { return toVec2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

void PhysicsWorld::add(Rigidbody2D& body) { addTo(bodies_, body); }
void PhysicsWorld::remove(Rigidbody2D& body) { removeFrom(bodies_, body); }
void PhysicsWorld::add(Collider& collider) { addTo(colliders_, collider); }
void PhysicsWorld::remove(Collider& collider) { removeFrom(colliders_, collider); }
void PhysicsWorld::forgetPairs(const Collider& collider) { pairs_->forget(collider.id()); }
void PhysicsWorld::rehomeLater(Collider& collider) { rehome_.emplace_back(&collider); }

void PhysicsWorld::physicsStep(float dt) {
    rehomePending();
    pushCodeMoves();
    gatherer_->begins().clear();
    if (timeSteps_) {
        auto start = std::chrono::steady_clock::now();
        world_->Step(dt, velocityIterations_, positionIterations_);
        box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } else {
        world_->Step(dt, velocityIterations_, positionIterations_);
    }
    writeBack();
    deliver();
}

void PhysicsWorld::rehomePending() {
    // An attach may ask for more rehoming: the list is taken out first, and it
    // trades storage with a spare so neither loses its capacity.
    std::vector<Ref<Collider>> list;
    list.swap(rehomeSpare_);
    list.swap(rehome_);
    // Since it was queued, a collider may have been destroyed, attached or disabled; such entries
    // are skipped.
    for (Ref<Collider>& ref : list)
        if (Collider* c = ref.get(); c && !c->attached_ && c->isActiveAndEnabled()) c->attach();
    list.clear();
    if (list.capacity() > rehomeSpare_.capacity()) rehomeSpare_.swap(list);
}

void PhysicsWorld::pushCodeMoves() {
    for (Rigidbody2D* rb : bodies_) {
        // A disabled body keeps its pending move until Rigidbody2D::onEnable pushes it.
        if (!rb->hasPendingMove() || !rb->body_->IsEnabled()) continue;
        rb->pushTransform();
        // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
        if (rb->type_ != BodyType::Static) rb->body_->SetAwake(true);
    }
    // Collected first: a collider re-parented under another body re-attaches, which edits the list.
    dirty_.clear();
    for (Collider* c : colliders_)
        if (c->transform().version() != c->syncedVersion_) dirty_.push_back(c);
    for (Collider* c : dirty_)
        c->syncFromTransform();
}

void PhysicsWorld::writeBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (rb->type_ == BodyType::Static || !b->IsEnabled()) continue;
        Vec2 p = toVec2(b->GetPosition());
        float angle = b->GetAngle();
        // Compared with the exact values written last time, so a resting body leaves its transform
        // and version untouched.
        if (p == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
        Transform& t = rb->transform();
        t.setPositionAndRotation({p.x, p.y, t.position().z}, angle * kRadToDeg);
        rb->writtenPosition_ = p;
        rb->writtenAngle_ = angle;
        // Physics moved these objects, not code: nothing to push next step.
        rb->syncedVersion_ = t.version();
        // Otherwise pushCodeMoves could take colliders carried along by the body for ones that
        // code had moved.
        for (Collider* c : rb->colliders_)
            c->syncedVersion_ = c->transform().version();
    }
}

void PhysicsWorld::gatherTriggers(std::vector<TriggerEvent>& out) {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap while the shapes do not touch.
        if (!c->IsTouching()) continue;
        Collider* a = colliderOf(c->GetFixtureA());
        Collider* b = colliderOf(c->GetFixtureB());
        if (a && b) pairs_->touch(*a, *b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor());
    }
    pairs_->finishStep(out);
}

void PhysicsWorld::deliver() {
    // Taken out of the members while callbacks run, so a nested use finds them empty.
    std::vector<ContactEvent> contacts;
    std::vector<TriggerEvent> triggers;
    std::vector<std::uint64_t> begun;
    contacts.swap(contactScratch_);
    triggers.swap(triggerScratch_);
    begun.swap(begunScratch_);

    // A contact that Box2D restarted (type switch, rebuilt shape) while the
    // pair kept touching is not a new contact.
    for (ContactEvent& e : gatherer_->begins()) {
        if (!e.a || !e.b) continue;
        std::uint64_t key = TouchingPairs::key(*e.a, *e.b);
        // begun catches a pair reported twice in one step: if colliders 3 and 7 begin two
        // contacts, both have the same key and the second is skipped.
        if (pairs_->touchedLastStep(key) || std::find(begun.begin(), begun.end(), key) != begun.end()) continue;
        begun.push_back(key);
        contacts.push_back(std::move(e));
    }
    gatherer_->begins().clear();
    // Must follow the filter above: it records this step's pairs, after which touchedLastStep
    // would be true for new contacts too and their begins would be lost.
    gatherTriggers(triggers);

    // The eng:: is needed because the member deliver hides the free functions of that name.
    for (const ContactEvent& e : contacts)
        eng::deliver(e);
    for (const TriggerEvent& e : triggers)
        eng::deliver(e);

    contacts.clear();
    triggers.clear();
    begun.clear();
    contactScratch_.swap(contacts);
    triggerScratch_.swap(triggers);
    begunScratch_.swap(begun);
}

// Matches are appended, so what out already held stays; their order follows colliders_, which
// removals shuffle.
void PhysicsWorld::overlapPoint(Vec2 point, std::vector<Collider*>& out) const {
    for (Collider* c : colliders_)
        if (c->isActiveAndEnabled() && c->overlapPoint(point)) out.push_back(c);
}

} // namespace eng
