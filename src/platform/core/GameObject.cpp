/*
 * Builds scene objects and keeps the effective active state of each in step with its ancestors. A
 * new component is registered with the scene before it is activated. Switching an object on or off
 * recomputes the state down its subtree and activates or deactivates components only where that
 * state really changed.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string_view name) : scene_(&scene), name_(name), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::rearm(std::string_view name) {
    name_.assign(name); // in the storage the old name had
    tag_.assign("Untagged");
    layer_ = 0;
    activeSelf_ = true;
    activeInHierarchy_ = true;
    destroyed_ = false;
    survivesLoad_ = false;
    constructing_ = false;
    // addComponent only ever adds bits, so a reused object must start from none.
    hooks_ = 0;
    components_.clear();
    transform_.reset();
    lifetime_.renew();
}

void GameObject::attach(std::unique_ptr<Component> c, const std::type_info& type) {
    Component& ref = *c;
    ref.object_ = this;
    components_.push_back(std::move(c));
    scene_->registerComponent(ref, type);
    ref.attached();
    // Activation waits while a template tree is being built, so that awake finds the whole tree.
    if (!constructing_ && activeInHierarchy_) scene_->activateComponent(ref);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    Transform* parent = transform_.parent();
    // A root counts as having an active parent. Under an inactive parent only activeSelf_ changes
    // and no callback runs.
    refreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    bool was = activeInHierarchy_;
    activeInHierarchy_ = now;
    if (was != now && !constructing_) {
        // Index loops: a callback may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed()) continue;
            if (now)
                scene_->activateComponent(c);
            else
                scene_->deactivateComponent(c);
        }
    }
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().refreshActive(now);
}

} // namespace eng
