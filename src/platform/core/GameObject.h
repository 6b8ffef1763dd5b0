#pragma once
// A scene object: name, tag, active flag, transform and owned components.
// Only the scene creates and destroys objects (Scene::createObject,
// Scene::instantiate, Scene::destroy).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace eng {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string_view name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    // Storage recycled like a component's (a scene also keeps destroyed objects for reuse).
    static void* operator new(std::size_t bytes) { return recycler::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { recycler::give(block, bytes); }

    std::string_view name() const { return name_; }
    // Whether the name holds `word`: games often tell kinds of object apart by name.
    bool nameContains(std::string_view word) const { return name().find(word) != std::string_view::npos; }
    void setName(std::string_view name) { name_.assign(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Free-form sorting layer; renderers read it.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Lifetime& lifetime() { return lifetime_; }
    bool destroyed() const { return destroyed_; }

    // Kept when another scene is loaded (the whole tree under this root).
    void setSurvivesSceneLoad(bool survives) { survivesLoad_ = survives; }
    bool survivesSceneLoad() const { return survivesLoad_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static_cast<Component&>(ref).hooks_ = hooksOf<T>();
        hooks_ |= hooksOf<T>();
        attach(std::move(owned), typeid(T));
        return ref;
    }

    // Whether a component ever added to this object has one of the hooks (a
    // quick "nobody here listens" for event delivery; removal does not clear it).
    bool mayHaveHook(unsigned hooks) const { return (hooks_ & hooks) != 0; }

    // The hooks T (or a base between T and Component) declares itself: the
    // type of &T::hook names the class the member was found in.
    template <class T> static constexpr unsigned hooksOf() {
        unsigned m = 0;
        if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)(float)>) m |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)(float)>) m |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)>)
            m |= kHookTriggerEnter;
        if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>)
            m |= kHookTriggerStay;
        if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>)
            m |= kHookTriggerExit;
        if constexpr (!std::is_same_v<decltype(&T::onContactBegin), void (Component::*)(const Collision&)>)
            m |= kHookContactBegin;
        if constexpr (requires { requires T::kDraws; }) m |= kHookDraws;
        return m;
    }

    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = as<T>(c.get())) return t;
        return nullptr;
    }
    template <class T, class A> void getComponents(std::vector<T*, A>& out) const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = as<T>(c.get())) out.push_back(t);
    }
    // This object first, then its descendants depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T, class A>
    void getComponentsInChildren(std::vector<T*, A>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents(out);
        for (Transform* c : transform_.children())
            c->gameObject().getComponentsInChildren(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T> T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }

    const RecycledVector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    // A final class is known by its exact type, which is much cheaper to
    // compare than a walk of the class tree (the interface looks up a few
    // kinds on every object of every frame).
    template <class T> static T* as(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    void attach(std::unique_ptr<Component> c, const std::type_info& type);
    // Makes a destroyed object (its components already gone) a new one, as
    // the constructor leaves it, keeping the storage of its name and lists.
    void rearm(std::string_view name);
    void refreshActive(bool parentActive);

    Scene* scene_;
    // Recycled: a long name on a new object costs no heap allocation once a run has warmed up.
    std::basic_string<char, std::char_traits<char>, recycler::Allocator<char>> name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool survivesLoad_ = false;
    bool constructing_ = false; // part of a template tree that is still being built
    unsigned hooks_ = 0;        // union of the hooks of every component added
    Transform transform_;
    RecycledVector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

inline Transform& Component::transform() const { return object_->transform(); }
inline Scene& Component::scene() const { return object_->scene(); }
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy() && !object_->constructing_;
}

} // namespace eng
