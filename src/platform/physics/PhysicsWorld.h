#pragma once
// The scene's 2D physics (Box2D 2.4), made on first use by Scene::system.
// Units: metres = world units, kilograms, seconds; gravity in units/s^2.
// Keep bodies 0.1 to 10 units across and near the origin (precision drops far
// out); a body moves at most 2 units per step.
//
// One physics step (after every component's fixedUpdate):
//  1. transforms that code changed are pushed into their bodies (teleport,
//     velocity kept); static and kinematic colliders follow their transform;
//  2. Box2D steps;
//  3. body poses are written back into the transforms;
//  4. the events gathered in the step are delivered, so callbacks may create,
//     move, deactivate and destroy freely:
//     - contact begin, to the components on both colliders' objects and, when
//       different, on each body's object (Collision names the child collider);
//     - trigger enter, then stay, then leave, to both sides in the same way,
//       with the other collider as argument. Stay comes every step after the
//       enter step while the pair touches (sleeping bodies included).
//  An event is dropped when one of its colliders has been deactivated,
//  disabled or destroyed by an earlier callback. Deactivating, disabling or
//  destroying a collider (or its body) ends its pairs silently: no leave.
//  Enabling it again starts them afresh (enter, contact begin). Switching a
//  body's type keeps its pairs as long as Box2D still pairs the two sides.
//
// The world owns every Box2D body and fixture; components hold non-owning handles.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsEvents.h"

class b2World;

namespace eng {

class Collider;
class Rigidbody2D;
class Scene;
class ContactGatherer;
class TouchingPairs;

class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void physicsStep(float dt) override;

    // Every active collider whose shape contains the world point (triggers included).
    void overlapPoint(Vec2 point, std::vector<Collider*>& out) const;
    // Box2D bodies in the simulation, for reports and benchmarks.
    int bodyCount() const;
    // Benchmarks: with timing on, the seconds spent inside Box2D's own step
    // add up here, so a frame can be set against its physics in the same run.
    void timeBox2dSteps(bool on) { timeSteps_ = on; }
    double box2dStepSeconds() const { return box2dSeconds_; }

    Scene& scene() const { return *scene_; }

private:
    friend class Collider;
    friend class Rigidbody2D;

    b2World& box2d() { return *world_; }
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    // Ends the collider's pairs without a leave.
    void forgetPairs(const Collider& collider);
    void rehomeLater(Collider& collider);
    template <class T> static void addTo(std::vector<T*>& list, T& item);
    template <class T> static void removeFrom(std::vector<T*>& list, T& item);

    void rehomePending();
    void pushCodeMoves();
    void writeBack();
    void gatherTriggers(std::vector<TriggerEvent>& out);
    void deliver();

    Scene* scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactGatherer> gatherer_;
    std::unique_ptr<TouchingPairs> pairs_;
    std::vector<Rigidbody2D*> bodies_; // every Rigidbody2D holding a Box2D body
    std::vector<Collider*> colliders_; // every Collider attached to a body (own or shared)
    std::vector<Ref<Collider>> rehome_;
    std::vector<Ref<Collider>> rehomeSpare_; // storage rehomePending trades with rehome_
    // Delivery buffers, kept between steps so that a steady step allocates nothing.
    std::vector<ContactEvent> contactScratch_;
    std::vector<TriggerEvent> triggerScratch_;
    std::vector<std::uint64_t> begunScratch_;
    std::vector<Collider*> dirty_; // scratch for pushCodeMoves
    int velocityIterations_ = 8;   // solver iterations per step
    int positionIterations_ = 3;
    bool timeSteps_ = false;
    double box2dSeconds_ = 0;
};

} // namespace eng
