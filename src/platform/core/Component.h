#pragma once
// Base of every behaviour attached to a scene object. The engine calls the
// hooks below in this order: awake (at creation, once the whole template tree
// exists), onEnable, start (once, before the first frame tick or physics step),
// then every frame update and every fixed physics step, trigger and contact
// events, onDisable, onDestroy. Inactive objects receive no ticks and no events.
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Recycler.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {

class GameObject;
class Scene;
class Transform;
class Collider;
struct Collision;

// The per-step callbacks a component class overrides, found when the
// component is added, so the frame loop and event delivery skip the rest.
enum ComponentHook : unsigned {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookTriggerEnter = 1u << 2,
    kHookTriggerStay = 1u << 3,
    kHookTriggerExit = 1u << 4,
    kHookContactBegin = 1u << 5,
    kAllHooks = 0x3fu,
    // Not a callback: the class draws (it says so with `static constexpr bool
    // kDraws = true`, as renderers do), so the interface finds its renderers
    // without a dynamic_cast of every component.
    kHookDraws = 1u << 6,
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Components come and go all through a run: their storage is recycled.
    static void* operator new(std::size_t bytes) { return recycler::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { recycler::give(block, bytes); }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    // A disabled component gets no ticks or events; its object stays as it is.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in its hierarchy, and not being destroyed.
    // Asked for every component in every tick and for both sides of every
    // physics event; the compiler would otherwise keep it out of line.
    [[gnu::always_inline]] inline bool isActiveAndEnabled() const;

    // Runs the routine until its first wait. It is stopped when this component
    // is destroyed or its object is deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);

    Lifetime& lifetime() { return lifetime_; }
    bool destroyed() const { return destroyed_; }
    // Whether this component's class overrides any of the given hooks.
    bool hasHook(unsigned hooks) const { return (hooks_ & hooks) != 0; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float dt) {}
    virtual void fixedUpdate(float dt) {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onContactBegin(const Collision& collision) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Application notifications (system pause/resume, focus, quit).
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationFocus(bool focused) {}
    virtual void onApplicationQuit() {}
    // Adds this component's state to the run report ("game" section).
    virtual void writeReport(nlohmann::json& game) const {}

protected:
    // For engine-layer base classes (renderers, colliders) that must register
    // with a scene system as soon as they belong to an object. Game components
    // do not override it.
    virtual void attached() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    Lifetime lifetime_;
    unsigned hooks_ = kAllHooks;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // onEnable ran without a matching onDisable
    bool destroyed_ = false;
};

} // namespace eng
