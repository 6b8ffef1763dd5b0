#pragma once
// The scene owns every scene object. It runs the component callbacks in
// engine order, keeps a per-type index for cheap look-ups, schedules timed
// routines and carries out destruction at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/Template.h"

namespace eng {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects created while a construction is open are created together when
    // the outermost construction ends (awake and onEnable across the tree),
    // so builders can set editor values after adding a component.
    void beginConstruction();
    void endConstruction();

    // Reuses the storage of an object destroyed earlier when there is one; the
    // object is new all the same (its old Refs stay empty).
    GameObject& createObject(std::string_view name, Transform* parent = nullptr);
    // Builds a copy of the template at the world pose, under the parent.
    GameObject& instantiate(const Template& recipe, Vec3 position = {}, float rotation = 0,
                            Transform* parent = nullptr);
    // Takes effect at the end of the frame, or after `delay` seconds of game time.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component);

    // Active objects only.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    // The scene's component of exactly this type on an active object.
    template <class T> T* findObjectOfType() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        if (it == byType_.end()) return nullptr;
        for (Component* c : it->second)
            if (c && !c->destroyed() && c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T> void findObjectsOfType(std::vector<T*>& out) const {
        auto it = byType_.find(std::type_index(typeid(T)));
        if (it == byType_.end()) return;
        for (Component* c : it->second)
            if (c && !c->destroyed() && c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(c));
    }

    template <class T> T& system() {
        auto key = std::type_index(typeid(T));
        auto it = systems_.find(key);
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systems_.emplace(key, std::move(owned));
        systemOrder_.push_back(&ref);
        return ref;
    }
    template <class T> T* findSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    const RecycledVector<GameObject*>& roots() const { return roots_; }
    // Every live component, in creation order (entries may be null until compaction).
    const RecycledVector<Component*>& components() const { return components_; }
    // Objects made and destroyed since the scene started, for benchmarks.
    std::uint64_t objectsMade() const { return objectsMade_; }
    std::uint64_t objectsDestroyed() const { return objectsDestroyed_; }

    // Frame loop steps, called by the engine.
    void runPendingStarts();
    void fixedTick(float dt);
    void tick(float dt);
    void endOfFrame();
    // After drawing, before the frame is shown: resumes WaitFrameDrawn routines.
    void frameDrawn();
    // Destroys every object that does not survive a scene load, at once.
    void clearForLoad();
    template <class Fn> void forEachActiveComponent(Fn&& fn) {
        for (size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i];
            if (c && c->isActiveAndEnabled()) fn(*c);
        }
    }

    // Routines (used through Component::startRoutine).
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutinesOf(const Component& owner);

private:
    friend class GameObject;
    friend class Component;
    struct RoutineEntry {
        RoutineHandle id;
        Routine::Handle handle;
        const Component* owner;
        LifeToken ownerAlive;
        std::uint64_t suspendedFrame;
        bool running;
        bool stopped;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };

    void registerComponent(Component& c, const std::type_info& type);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void activateTree(GameObject& object);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void resumeRoutine(size_t index);
    // WaitKind::None: the timed waits of the frame tick; otherwise the routines waiting for that moment.
    void resumeRoutines(WaitKind moment);
    void compact();

    RecycledVector<std::unique_ptr<GameObject>> objects_;
    RecycledVector<std::unique_ptr<GameObject>> spareObjects_; // destroyed, kept for createObject
    RecycledVector<GameObject*> roots_;
    RecycledVector<Component*> components_;
    RecycledVector<Component*> updaters_;      // components whose class has a frame tick
    RecycledVector<Component*> fixedUpdaters_; // ... and a physics step
    std::unordered_map<std::type_index, RecycledVector<Component*>, std::hash<std::type_index>,
                       std::equal_to<std::type_index>,
                       recycler::Allocator<std::pair<const std::type_index, RecycledVector<Component*>>>>
        byType_;
    RecycledVector<Ref<Component>> pendingStart_;
    RecycledVector<Ref<Component>> startBatch_;
    RecycledVector<Ref<GameObject>> pendingDestroy_;
    RecycledVector<Ref<Component>> pendingComponentDestroy_;
    RecycledVector<Ref<GameObject>> spareObjectList_; // storage the destroy queues trade with
    RecycledVector<Ref<Component>> spareComponentList_;
    RecycledVector<DelayedDestroy> delayedDestroy_;
    RecycledVector<GameObject*> constructed_;
    RecycledVector<GameObject*> constructedBatch_; // what endConstruction trades with constructed_
    std::vector<RoutineEntry> routines_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    int constructionDepth_ = 0;
    RoutineHandle nextRoutineId_ = 1;
    bool needsCompaction_ = false;
    std::uint64_t objectsMade_ = 0;
    std::uint64_t objectsDestroyed_ = 0;
};

} // namespace eng
